/*
 * Drives the LevelPlay SDK and turns its events into calls on the shared ad formats. Creating an
 * ad makes the SDK object, subscribes to its events and then loads it, so each handler is in place
 * before a result can arrive. Full-screen ads add pausing on top of the steps they share with
 * banners. All subscriptions hang on one subscriber, those of the SDK itself included, so dropping
 * them also ends the start-up and revenue reports until InitializeSDK runs again.
 */
#include "Orvane/Ads/Module_LevelPlay/LevelPlayAdsNetwork.h"

#include "Engine/Host/Application.h"
#include "Orvane/Ads/Core/AdsManager.h"
#include "Orvane/Ads/Core/ConsentManager.h"
#include "Orvane/Utility/PauseManager.h"
#include "Sdk/Providers.h"

namespace Orvane {

void LevelPlayAdsNetwork::InitializeSDK() {
  auto& sdk = Sdk::Get<LevelPlay>();
  LogStartUp("Initializing...");
  // Set before Init, so that the SDK starts with the child-directed flag already known.
  sdk.SetMetaData("is_child_directed", ConsentManager::Instance()->tagForChildDirectedTreatment() ? "true" : "false");

  // The handlers go in before Init, as its outcome could otherwise be missed.
  sdk.onInitSuccess.Add(*subscriber_, [this, &sdk] {
    LogStartUp(fmt::format("Initialization SUCCESS. Plugin version: {}. Engine version: {}", sdk.PluginVersion(),
                           Application::Version()));
    OnSDKInitializedEvent();
  });
  sdk.onInitFailed.Add(*subscriber_, [this](const auto& error) { LogStartUp("Initialization FAILED: " + error); });
  sdk.onImpressionDataReady.Add(*subscriber_, [this](const auto& impression) { ReportImpression(impression); });

  sdk.ValidateIntegration();
  sdk.Init(m_current_ids.appId);
}

void LevelPlayAdsNetwork::DestroyAllAdFormats() {
  SystemDestroyBanner();
  SystemDestroyInterstitial();
  SystemDestroyRewarded();
}

void LevelPlayAdsNetwork::UnsubscribeAllEvents() {
  AdsNetwork::UnsubscribeAllEvents();
  // Emplacing destroys the old subscriber and leaves a live one in its place, so ads created later
  // can subscribe without further setup.
  subscriber_.emplace();
}

void LevelPlayAdsNetwork::SystemShowBanner() {
  if (m_bannerAd) m_bannerAd->ShowAd();
}

void LevelPlayAdsNetwork::SystemHideBanner() {
  if (m_bannerAd) m_bannerAd->HideAd();
}

void LevelPlayAdsNetwork::SystemDestroyBanner() {
  // IsBannerAdLoaded reads this flag alone, not the ad, so it has to be cleared along with it.
  m_isBannerLoaded = false;
  m_bannerAd.reset();
}

// The banner loads hidden and waits for SystemShowBanner. Its show and close events stand for
// expanding and collapsing, not for ShowAd and HideAd.
void LevelPlayAdsNetwork::SystemCreateBanner() {
  m_bannerAd = Sdk::Get<LevelPlay>().CreateBanner(
      m_current_ids.bannerId,
      {.size = m_bannerSize, .position = m_bannerPosition, .displayOnLoad = false, .respectSafeArea = true});

  auto& banner = AdsManager::Instance()->banner();
  m_bannerAd->onLoaded.Add(*subscriber_, [this](const auto&) { m_isBannerLoaded = true; });
  m_bannerAd->onLoadFailed.Add(*subscriber_, [this](const auto&) { m_isBannerLoaded = false; });
  Relay(m_bannerAd->onExpanded, banner, &AdFormatBase::OnShowEvent);
  Relay(m_bannerAd->onCollapsed, banner, &AdFormatBase::OnClosedEvent);
  Relay(m_bannerAd->onLeftApplication, banner, &AdFormatBase::OnClickEvent);
  Load(*m_bannerAd, banner);
}

void LevelPlayAdsNetwork::SystemCreateInterstitial() {
  m_interstitialAd = Sdk::Get<LevelPlay>().CreateInterstitial(m_current_ids.interstitialId);
  LoadFullScreen(*m_interstitialAd, AdsManager::Instance()->interstitial());
}

void LevelPlayAdsNetwork::SystemCreateRewarded() {
  auto& rewarded = AdsManager::Instance()->rewarded();
  m_rewardedAd = Sdk::Get<LevelPlay>().CreateRewarded(m_current_ids.rewardedId);
  // Added before LoadFullScreen, which ends by starting the load.
  m_rewardedAd->onRewarded.Add(*subscriber_, [this, &rewarded](const auto& info, const auto& reward) {
    rewarded.OnRewardEarnedEvent({NetworkName(), info.adUnitId}, {reward.name, static_cast<double>(reward.amount)});
  });
  LoadFullScreen(*m_rewardedAd, rewarded);
}

// Time and sound stop when the ad is actually displayed, not when it is asked for, so a failed
// display has nothing to release.
void LevelPlayAdsNetwork::LoadFullScreen(LevelPlay::Ad& ad, AdFormatBase& format) {
  ad.onDisplayed.Add(*subscriber_, [this](const auto&) { SetPaused(true); });
  ad.onClosed.Add(*subscriber_, [this](const auto&) { SetPaused(false); });
  Relay(ad.onDisplayed, format, &AdFormatBase::OnShowEvent);
  Relay(ad.onDisplayFailed, format, &AdFormatBase::OnShowFailedEvent);
  Relay(ad.onClosed, format, &AdFormatBase::OnClosedEvent);
  Load(ad, format);
}

// The last step for all three kinds of ad. LoadAd must stay at the end, after the relays.
void LevelPlayAdsNetwork::Load(LevelPlay::Ad& ad, AdFormatBase& format) {
  Relay(ad.onLoaded, format, &AdFormatBase::OnLoadedEvent);
  Relay(ad.onLoadFailed, format, &AdFormatBase::OnLoadFailedEvent);
  Relay(ad.onClicked, format, &AdFormatBase::OnClickEvent);
  ad.LoadAd();
}

// The report is a pointer to a member function, which lets one handler serve every plain event.
// The format is held by reference and must outlive the subscription.
void LevelPlayAdsNetwork::Relay(LevelPlay::Ad::AdEvent& event, AdFormatBase& format, AdReport report) {
  event.Add(*subscriber_, [this, &format, report](const LevelPlay::AdInfo& info) {
    (format.*report)({NetworkName(), info.adUnitId, info.error});
  });
}

void LevelPlayAdsNetwork::ReportImpression(const LevelPlay::ImpressionData& impression) const {
  const AdRevenueData data{.platform = "IronSource",
                           .currency = "USD",
                           .revenue = impression.revenue.value_or(0),
                           .precision = impression.precision,
                           .networkName = impression.adNetwork,
                           .type = impression.adFormat,
                           .unitId = impression.instanceId,
                           .unitName = impression.instanceName,
                           .impressionId = impression.auctionId,
                           .placementName = impression.placement};
  AdsManager::Instance()->AdOnPaidEvent({NetworkName(), impression.instanceId}, data);
}

void LevelPlayAdsNetwork::SetPaused(bool paused) {
  // Acts only on a change, so that holds and releases stay paired: two calls with true in a row
  // take one hold, and the next false releases it. Ads and app pauses share this one flag.
  if (std::exchange(paused_, paused) == paused) return;
  paused ? PauseManager::HoldTimeAndSound() : PauseManager::ReleaseTimeAndSound();
  Sdk::Get<LevelPlay>().SetPauseGame(paused);
}

}  // namespace Orvane
