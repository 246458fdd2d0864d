// Loading and showing each format.
#include "Engine/Core/Log.h"
#include "Orvane/Ads/Core/AdsManager.h"

namespace Orvane {

void AdsManager::Load(AdFormat format) {
  // Checked first, because GetAdFormatBase would throw for NONE or Count.
  if (!IsAdFormat(format)) return Log(fmt::format("Not using {}. Load cancelled", ToString(format)), format);
  auto& ad = GetAdFormatBase(format);
  if (!ad.isUsingFormat()) return Log(fmt::format("Not using {}. Load cancelled", ToString(format)), format);
  if (ad.adsNetwork->IsSDKInitialized()) return ad.UpdateRequest();

  // Removing before adding leaves one subscription, however often Load is called before the
  // network is up and even if SubscribeFormats added one.
  ad.adsNetwork->OnSDKInitialized.Remove(ad);
  ad.adsNetwork->OnSDKInitialized.Add(ad, &AdFormatBase::UpdateRequest);
}

// True means that the callback was stored and the caller must wait; false means that it should
// load now, either because queueing is off or because no format has a request under way.
bool AdsManager::TryEnqueueRequest(std::function<void()> callback) {
  if (!m_queueRequests) return false;

  const bool mustWait = IsAnyFormatRequested();
  Log::Info("[AdsManager.TryEnqueueRequest] {}", mustWait ? "TRUE" : "FALSE");
  if (mustWait) ad_request_queue.push(std::move(callback));
  return mustWait;
}

void AdsManager::AdvanceRequestQueue() {
  if (ad_request_queue.empty()) return;
  // The request is taken off the queue before it runs, so it can add to the queue itself without
  // disturbing the entry being run.
  const auto request = std::move(ad_request_queue.front());
  ad_request_queue.pop();
  request();
}

bool AdsManager::IsAnyFormatRequested() const { return std::ranges::any_of(adFormats, &AdFormatBase::requested); }

void AdsManager::ShowBanner(bool collapsible) {
  if (!banner_.isUsingFormat()) return Log("Not using BANNER. Show cancelled", AdFormat::BANNER);
  if (!BannerAllowed()) return;

  m_currentBanner = collapsible ? BannerType::COLLAPSIBLE : BannerType::NORMAL;
  banner_.Show();
}

void AdsManager::HideBanner() {
  // Done before the phase check, so a show still waiting is dropped even when banners are not
  // allowed.
  banner_.CancelDeferredShow();
  if (BannerAllowed()) banner_.Hide();
}

void AdsManager::DestroyBanner() {
  m_currentBanner = BannerType::NONE;
  banner_.CancelDeferredShow();
  if (BannerAllowed()) banner_.Free();
}

float AdsManager::GetBannerHeight() const {
  return banner_.isUsingFormat() ? banner_.adsNetwork->GetBannerHeight() : 0;
}

bool AdsManager::WillInterstitialBeShown() const {
  // The loaded flag is read without asking the network, and an interstitial refused here is not
  // kept for later.
  return m_currentAdPhase != AdPhase::NO_ADS && HasFullScreenAdTimePassed() && interstitial_.loaded;
}

void AdsManager::ShowInterstitialAd() {
  if (WillInterstitialBeShown()) interstitial_.Show();
}

void AdsManager::ShowRewarded(std::function<void()> callback) {
  // Stored before the show, so that CallRewardedEarnedEvent finds it when the reward arrives. An
  // empty callback replaces the previous one too.
  m_rewardedCallback = std::move(callback);
  if (rewarded_.isUsingFormat()) rewarded_.Show();
}

void AdsManager::ShowRewardedInterstitial(std::function<void()> callback) {
  m_rewardedCallback = std::move(callback);
  if (rewardedInterstitial_.loaded) rewardedInterstitial_.Show();
}

void AdsManager::ShowAppOpenAd() {
  if (!appOpen_.isUsingFormat()) return;
  if (m_appPausedInternally) {
    return Log("App paused internally/intentionally. Show AppOpenAd cancelled", AdFormat::APP_OPEN);
  }
  if (m_currentAdPhase != AdPhase::NO_ADS) appOpen_.Show();
}

void AdsManager::OnAppPause(bool paused) {
  // On the ad log too: a return to the app is where an app-open ad shows or is skipped.
  Log(fmt::format("[AdsManager.OnAppPause] {}", paused ? "True" : "False"));
  // The exchange runs only on a return, since a pause leaves first. The first return after launch
  // therefore uses up the flag and is not counted.
  if (paused || std::exchange(m_appJustLaunchedPause, false)) return;

  // With a frequency of 2, the first counted return gives 1 % 2 = 1 and is skipped; the second
  // gives 0 and is due. A frequency of 0 would divide by zero.
  if (++m_appClosedTimes % m_appOpenAdFrequency == 0) {
    ShowAppOpenAd();
    // Cleared only after ShowAppOpenAd has read it, so the mark holds back this ad and not the
    // next one due.
    m_appPausedInternally = false;
  }
}

}  // namespace Orvane
