// The one facade through which the game shows ads. It does not start by itself: wiring calls StartInitialization once
// consent has passed. Until then, and whatever the networks do, every call here is safe.
#pragma once

#include <queue>

#include "Engine/Core/GameObject.h"
#include "Orvane/Ads/Core/AdFormatAppOpen.h"
#include "Orvane/Ads/Core/AdFormatBanner.h"
#include "Orvane/Ads/Core/AdFormatInterstitial.h"
#include "Orvane/Ads/Core/AdFormatRewarded.h"
#include "Orvane/Ads/Core/AdFormatRewardedInterstitial.h"
#include "Orvane/Ads/Core/AdsConfiguration.h"
#include "Orvane/Ads/Core/LocationInfo.h"
#include "Orvane/Utility/SingletonInitializableSystem.h"

namespace Orvane {

class AdsManager : public SingletonInitializableSystem<AdsManager> {
 public:
  static constexpr const char* PLAYED_TIME_PPKEY = "fPg2M7)@PYVvshFcc9+z28%";
  static constexpr int PHASES_ELAPSED_SECONDS = 10;

  // Which of the networks on this object serves each format; an empty entry leaves the format unused.
  PerAdFormat<Ref<AdsNetwork>> m_worldWideAdsNetworks, m_russiaAdsNetworks;

  // These load as soon as their network is up, and again after each close.
  std::vector<AdFormat> m_autoRequestAdFormats{AdFormat::INTERSTITIAL, AdFormat::REWARDED,
                                               AdFormat::REWARDED_INTERSTITIAL, AdFormat::APP_OPEN};
  bool m_queueRequests = true;   // one load at a time
  int m_appOpenAdFrequency = 2;  // an app-open ad is due on every this-many-th return; at least 1

  bool m_enableDebugger = false;
  bool m_testAds = false;
  bool m_avoidNoAdsPhaseForTest = false;
  LocationInfo::Region m_debugRegion = LocationInfo::Region::NONE;

  Event<AdPhase> OnAdPhaseChanged;
  Event<const std::string&, AdFormat> OnLogSent;
  Event<const AdRevenueData&> OnPaidEvent;
  Event<> OnRewardEarned;
  Event<const std::string&, double> OnRewardAmountEarned;

  AdFormatBanner& banner() { return banner_; }
  AdFormatInterstitial& interstitial() { return interstitial_; }
  AdFormatRewarded& rewarded() { return rewarded_; }
  AdFormatRewardedInterstitial& rewardedInterstitial() { return rewardedInterstitial_; }
  AdFormatAppOpen& appOpen() { return appOpen_; }
  AdFormatBase& GetAdFormatBase(AdFormat format) { return *adFormats.at(static_cast<int>(format)); }

  void ShowBanner(bool collapsible);
  void HideBanner();
  void DestroyBanner();
  bool IsBannerShowing() const { return banner_.showing; }
  float GetBannerHeight() const;
  BannerType currentBanner() const { return m_currentBanner; }

  bool WillInterstitialBeShown() const;
  void ShowInterstitialAd();
  void ShowInterstitial() { ShowInterstitialAd(); }

  // The player asks for these, so neither the phase nor the gap between ads holds them back.
  void ShowRewarded(std::function<void()> callback = {});
  void ShowRewardedInterstitial(std::function<void()> callback = {});

  void ShowAppOpenAd();
  int GetAppOpenAdFrequency() const { return m_appOpenAdFrequency; }

  // Call this before the app sends the player elsewhere, so that no app-open ad greets their return.
  void SetAppPausedInternally() { m_appPausedInternally = true; }
  void UnsetAppPausedInternally() { m_appPausedInternally = false; }

  void Load(AdFormat format);
  void LoadBanner() { Load(AdFormat::BANNER); }
  void LoadInterstitial() { Load(AdFormat::INTERSTITIAL); }
  void LoadRewarded() { Load(AdFormat::REWARDED); }
  void LoadRewardedInterstitial() { Load(AdFormat::REWARDED_INTERSTITIAL); }
  void LoadAppOpen() { Load(AdFormat::APP_OPEN); }

  const AdsConfiguration& AdsConfig() const { return m_adsConfig; }
  void SetAdsConfiguration(const AdsConfiguration& config) { m_adsConfig = config; }
  AdPhase CurrentAdPhase() const { return m_currentAdPhase; }
  float TimeBetweenFullScreenAdShow() const { return m_adsConfig.TimeBetweenFullScreenAds; }
  bool HasFullScreenAdTimePassed() const;
  void UpdateFullScreenAdShownTime();

  void ShowDebugger();
  void HideDebugger();
  bool isDebuggerActive() const { return m_debuggerObject && m_debuggerObject->ActiveSelf(); }
  bool TestAds() const { return m_testAds; }
  void ShutdownUnusedSystems();

  // For the formats and the networks.
  void Log(const std::string& text, AdFormat context = AdFormat::NONE, bool toEngineLog = true);
  void AdOnPaidEvent(const AdCallbackInfo& info, const AdRevenueData& data);
  void CallRewardedEarnedEvent(const AdReward& reward);
  bool queueRequests() const { return m_queueRequests; }
  bool TryEnqueueRequest(std::function<void()> callback);
  void AdvanceRequestQueue();
  bool IsAnyFormatRequested() const;
  static bool IsTablet();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnAppPause(bool paused) override;
  void Initialize() override { InitializeAdsSystem(); }

  void BindFormatsToRegion();
  void InitializeAdsSystem();
  void SubscribeFormats();
  Routine PassOnceNetworksAreUp();
  void SetUpAdPhase();
  Routine CountPlayedTime(int saveIntervalSeconds);
  bool BannerAllowed() const { return banner_.isUsingFormat() && m_currentAdPhase != AdPhase::NO_ADS; }

  AdFormatBanner banner_{*this};
  AdFormatInterstitial interstitial_{*this};
  AdFormatRewarded rewarded_{*this};
  AdFormatRewardedInterstitial rewardedInterstitial_{*this};
  AdFormatAppOpen appOpen_{*this};
  const PerAdFormat<AdFormatBase*> adFormats =
      EachAdFormat<AdFormatBase*>(&banner_, &interstitial_, &rewarded_, &rewardedInterstitial_, &appOpen_);

  std::vector<Ref<AdsNetwork>> m_adsNetworks;
  PerAdFormat<Ref<AdsNetwork>> m_regionAdsNetworks;
  std::queue<std::function<void()>> ad_request_queue;
  std::function<void()> m_rewardedCallback;
  Ref<GameObject> m_debuggerObject;

  AdsConfiguration m_adsConfig;
  AdPhase m_currentAdPhase = AdPhase::NORMAL_CPM;
  int m_lastStoredTime = 0;  // played seconds, over all runs
  Ref<Task> m_changePhaseCoroutine;
  double m_lastTimeFullScreenAdShown = 0;
  BannerType m_currentBanner = BannerType::NONE;

  int m_appClosedTimes = 0;
  bool m_appJustLaunchedPause = true;
  bool m_appPausedInternally = false;
};

}  // namespace Orvane
