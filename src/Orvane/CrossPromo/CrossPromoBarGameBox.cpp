/*
 * Shows one game of the bar: sets the game, loads its icon, fades it in on Show, and on a click
 * goes to the game's own link or to the store.
 */
#include "Orvane/CrossPromo/CrossPromoBarGameBox.h"

#include "Engine/Host/Application.h"
#include "Engine/UI/CanvasGroup.h"
#include "Orvane/Events/EventManager.h"

namespace Orvane::CrossPromo {
namespace {
constexpr float kAttentionGrowth = 0.25f, kAttentionDegrees = 5;
}

CrossPromoBarGameBox& CrossPromoBarGameBox::Initialize(int index, Utilities::BannerGameClickAction redirectTo) {
  SetGame(index);
  m_redirectTo = redirectTo;
  LoadData();
  return *this;
}

void CrossPromoBarGameBox::Show() {
  AnimateIcon();
  Start(CR_FadeIn(kFadeSeconds));
}

Routine CrossPromoBarGameBox::CR_FadeIn(float duration) {
  auto* group = Object().Get<CanvasGroup>();
  co_await Fade(duration, [group](float share) { group->SetAlpha(share); });
  // Fade ends before its share reaches 1, so full opacity is set here.
  group->SetAlpha(1);
  group->SetEnabled(false);
}

void CrossPromoBarGameBox::DrowAttention() {
  Object().sortingOrder = kAttentionOrder;
  Start(CR_ZoomAnimation(kAttentionGrowth));
  Start(CR_RotateAnimation(kAttentionDegrees));
}

void CrossPromoBarGameBox::Click() const {
  if (m_redirectTo == Utilities::BannerGameClickAction::GAME) {
    Application::OpenUrl(Game().m_links[CrossPromoGameInfo::kBannerLink]);
    return;
  }
  if (const auto* events = EventManager::Instance()) events->Send("BannerClick", "Game", Game().m_bundle);
  // Passes this game as the one to feature, and its bundle as the way in.
  Loader().GoToStoreScene(Index(), Game().m_bundle);
}

}  // namespace Orvane::CrossPromo
