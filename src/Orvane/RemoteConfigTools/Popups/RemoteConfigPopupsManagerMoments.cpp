// The moments: each asks the popups that listen to it whether their conditions hold, and opens the ones that do.
#include "Orvane/RemoteConfigTools/Popups/RemoteConfigPopup.h"
#include "Orvane/RemoteConfigTools/Popups/RemoteConfigPopupsManager.h"

namespace Orvane {

bool RemoteConfigPopupsManager::CheckConditions(const PopupConditions& conditions) const {
  return ConditionsHold(conditions, {_sessionCount, sessionTotalSeconds() / 60, _gamesPlayedCount});
}

// Only the moments from start_app to before_ad have one: none and Count are never raised.
Event<GameMoment>* RemoteConfigPopupsManager::MomentSlot(GameMoment moment) {
  const int index = static_cast<int>(moment);
  return index >= 0 && index < kGameMomentCount ? &OnMoment[index] : nullptr;
}

void RemoteConfigPopupsManager::SubscribeToGameMoment(GameMoment moment, Component& owner,
                                                      OnGameMomentCallback callback) {
  if (auto* slot = MomentSlot(moment)) slot->Add(owner, std::move(callback));
}

void RemoteConfigPopupsManager::UnsubscribeToGameMoment(GameMoment moment, const Component& owner) {
  if (auto* slot = MomentSlot(moment)) slot->Remove(owner);
}

// Like a set ordered by priority: a popup whose priority is there already is not added.
void RemoteConfigPopupsManager::AddToConditionMetSet(RemoteConfigPopup& popup) {
  const auto place = std::ranges::find_if(
      popupsConditionMet, [&](const Ref<RemoteConfigPopup>& other) { return other->priority() <= popup.priority(); });
  if (place != popupsConditionMet.end() && (*place)->priority() == popup.priority()) return;
  popupsConditionMet.insert(place, popup);
}

int RemoteConfigPopupsManager::InvokeGameMoment(GameMoment moment) {
  auto* slot = MomentSlot(moment);
  if (!slot) return 0;
  slot->Raise(moment);

  auto ready = std::exchange(popupsConditionMet, {});
  std::erase_if(ready, [](const auto& popup) { return !popup; });
  const int count = static_cast<int>(ready.size());
  if (!enqueuePopups && count > 1) ready.resize(1);
  for (const auto& popup : ready) {
    popup->SetLastMoment(moment);
    popup->popup().Open();
  }
  return count;
}

}  // namespace Orvane
