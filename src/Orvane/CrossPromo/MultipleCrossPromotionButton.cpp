/*
 * Reads a JSON list of apps, draws one by weight and hands its link and picture to the base class.
 * The drawn entry is kept, so that a tap can report its name.
 */
#include "Orvane/CrossPromo/MultipleCrossPromotionButton.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Storage/JsonValue.h"
#include "Orvane/Events/EventManager.h"

namespace Orvane {

auto MultipleCrossPromotionButton::GetRemoteConfigInfo() -> std::optional<Promotion> {
  std::vector<CrossPromotionJson> crossPromotions;
  for (const JsonValue& entry : JsonValue::Parse(RemoteText(remoteConfig_key())).Items()) {
    if (!entry.IsObject()) continue;
    // A negative weight counts as 0, since in Pick it would raise the rest instead of using it up.
    crossPromotions.push_back(
        {entry["link"].Text(), entry["img"].Text(), std::max(entry["prob"].Int(), 0), entry["nombre"].Text()});
  }
  if (crossPromotions.empty()) {
    Log::Error("RemoteConfig key '{}' does not exist", remoteConfig_key());
    return std::nullopt;
  }
  currentCrossPromotion = Pick(std::move(crossPromotions), Random::Looks().Float(0, 1));
  return Promotion{currentCrossPromotion->link, currentCrossPromotion->img};
}

auto MultipleCrossPromotionButton::Pick(std::vector<CrossPromotionJson> crossPromotions, float u)
    -> CrossPromotionJson {
  std::ranges::stable_sort(crossPromotions, {}, &CrossPromotionJson::prob);
  float rest = 0;
  for (const auto& entry : crossPromotions) rest += entry.prob;
  // With weights 1 and 3 and a `u` of 0.5, the rest starts at 2, falls to 1 and then to -2, so the
  // second entry wins. If all weights are 0, the first entry does.
  rest *= u;
  for (const auto& entry : crossPromotions) {
    if ((rest -= entry.prob) <= 0) return entry;
  }
  return crossPromotions.back();  // rounding left a crumb
}

void MultipleCrossPromotionButton::OpenLink() {
  CrossPromotionButton::OpenLink();
  const auto* events = EventManager::Instance();
  // Without a successful draw there is no name to report, and the tap only opens the link.
  if (events && currentCrossPromotion) events->Send("more_games", "game", currentCrossPromotion->nombre);
}

}  // namespace Orvane
