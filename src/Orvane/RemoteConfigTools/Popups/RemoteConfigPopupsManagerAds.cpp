// What the popups have to do with the interstitial: after_ad when one closes, and the hand-off before one, where the
// popups of before_ad come first and the ad waits until they have gone.
#include "Orvane/Ads/Core/AdsManager.h"
#include "Orvane/RemoteConfigTools/Popups/RemoteConfigPopupsManager.h"

namespace Orvane {
namespace {

// The one rule for a run without ads: no interstitial is shown or showing, and none closes, so after_ad never comes
// and the hand-off goes straight on to its callback.
AdsManager* Ads() { return AdsManager::Instance(); }

}  // namespace

void RemoteConfigPopupsManager::ListenToInterstitial() {
  if (auto* ads = Ads()) ads->interstitial().OnClosed.Add(*this, [this] { InvokeGameMoment(GameMoment::after_ad); });
}

void RemoteConfigPopupsManager::StopListeningToInterstitial() {
  if (auto* ads = Ads()) ads->interstitial().OnClosed.Remove(*this);
}

int RemoteConfigPopupsManager::BeforeInterstitial(std::function<void()> callbackOnClose) {
  const auto* ads = Ads();
  if (!ads || !ads->WillInterstitialBeShown()) {
    if (callbackOnClose) callbackOnClose();
    return 0;
  }
  _showInterstitialOnClose = true;
  interstitialClosedCallback.Clear();
  if (callbackOnClose) interstitialClosedCallback.Add(*this, std::move(callbackOnClose));
  OnPopupQueueEnded.Remove(*this);
  OnPopupQueueEnded.Add(*this, &RemoteConfigPopupsManager::ShowInterstitialOnQueueEnd);
  const int opened = InvokeGameMoment(GameMoment::before_ad);
  // With nothing to wait for, the ad comes straight away rather than at some later end of a queue.
  if (opened == 0) ShowInterstitialOnQueueEnd();
  return opened;
}

void RemoteConfigPopupsManager::ShowInterstitialOnQueueEnd() {
  if (!std::exchange(_showInterstitialOnClose, false)) return;
  OnPopupQueueEnded.Remove(*this);
  if (auto* ads = Ads()) ads->ShowInterstitialAd();
  Start(AwaitInterstitialEnd());
}

// Not OnClosed, which a show that fails never raises: the callback must run either way.
Routine RemoteConfigPopupsManager::AwaitInterstitialEnd() {
  co_await Until([] {
    auto* ads = Ads();
    return !ads || !ads->interstitial().showing;
  });
  // The subscribers stay until the next hand-off replaces them, even one that a subscriber starts.
  interstitialClosedCallback.Raise();
}

}  // namespace Orvane
