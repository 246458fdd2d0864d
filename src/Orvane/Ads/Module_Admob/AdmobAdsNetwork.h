// The ad network that serves every format through the Mobile Ads SDK, and asks for consent through the User Messaging
// Platform.
#pragma once

#include "Orvane/Ads/Core/AdFormatBase.h"
#include "Orvane/Ads/Module_Admob/AdmobIds.h"
#include "Sdk/MobileAds/MobileAds.h"
#include "Sdk/Providers.h"
#include "Sdk/UserMessaging/UserMessaging.h"

namespace Orvane {

// Takes the ad system's requests to the SDK and brings the answers back to the formats. The banner
// has a view of its own, while the four full-screen formats each keep a Slot and load through the
// same Load. Loads take their ids from m_ids_current, which is empty until SetIds or SetTestIds
// fills it, so one of these must run before a create.
class AdmobAdsNetwork : public AdsNetwork {
 public:
  using MobileAds = Sdk::MobileAds;
  // ADAPTIVE asks the SDK for a size that fits the safe width; STANDARD takes the leaderboard on a
  // tablet and the plain banner elsewhere.
  enum class BannerSize { STANDARD, ADAPTIVE };

  AdmobIds m_ids_android;
  AdmobIds m_testAdroidIDs = AdmobIds::ForTesting();
  BannerSize m_bannerSize = BannerSize::ADAPTIVE;
  MobileAds::AdPosition m_bannerPosition = MobileAds::AdPosition::Bottom;

  std::string NetworkName() const override { return "ADMOB"; }
  bool IsSDKActive() const override { return true; }
  // This is a copy: a later change to m_ids_android has no effect until SetIds runs again.
  void SetIds() override { m_ids_current = m_ids_android; }
  void SetTestIds() override { m_ids_current = m_testAdroidIDs; }
  void InitializeSDK() override;
  void DestroyAllAdFormats() override;

  bool HasBannerFormat() const override { return true; }
  // True from the view's creation until it is destroyed, so it does not tell whether an ad has
  // arrived; bannerHasAd_ does.
  bool IsBannerAdLoaded() const override { return m_bannerAd && !m_bannerAd->IsDestroyed(); }
  int GetDP() const override;
  void SystemShowBanner() override;
  void SystemHideBanner() override;
  void SystemDestroyBanner() override;
  void SystemCreateBanner() override;

  bool HasInterstitialFormat() const override { return true; }
  bool IsInterstitialAdLoaded() const override { return m_interstitialAd.CanShow(); }
  // Call it only when IsInterstitialAdLoaded is true: the slot's pointer is null until an ad has
  // loaded. The same holds for the app-open ad.
  void SystemShowInterstitial() override { m_interstitialAd.ad->Show({}); }
  void SystemDestroyInterstitial() override { m_interstitialAd.Destroy(); }
  void SystemCreateInterstitial() override {
    // The id is chosen at each load, so a change of phase counts from the next load on, and an ad
    // already loaded stays. The rewarded and app-open formats have one id for all phases.
    Load(m_interstitialAd, SelectAdIdFromCurrentPhase(m_ids_current.interstitial));
  }

  bool HasRewardedFormat() const override { return true; }
  bool IsRewardedAdLoaded() const override { return m_rewardedAd.CanShow(); }
  void SystemShowRewarded() override;
  void SystemDestroyRewarded() override { m_rewardedAd.Destroy(); }
  void SystemCreateRewarded() override { Load(m_rewardedAd, m_ids_current.rewarded); }

  bool HasRewardedInterstitialFormat() const override { return true; }
  bool IsRewardedInterstitialAdLoaded() const override { return m_rewardedInterstitialAd.CanShow(); }
  void SystemShowRewardedInterstitial() override;
  void SystemDestroyRewardedInterstitial() override { m_rewardedInterstitialAd.Destroy(); }
  void SystemCreateRewardedInterstitial() override {
    Load(m_rewardedInterstitialAd, m_ids_current.rewardedInterstitial);
  }

  bool HasAppOpenFormat() const override { return true; }
  bool IsAppOpenAdLoaded() const override { return m_appOpenAd.CanShow(); }
  void SystemShowAppOpenAd() override { m_appOpenAd.ad->Show({}); }
  void SystemDestroyAppOpenAd() override { m_appOpenAd.Destroy(); }
  void SystemCreateAppOpenAd() override { Load(m_appOpenAd, m_ids_current.appOpenAd); }

  bool HasConsentFlow() const override { return true; }
  void UpdateConsentInfo() override;
  void ShowConsentForm() override;
  void ManualConsentFormToInitialize() override { ShowStartUpForm(); }

  MobileAds::AdRequest RequestBuilder(bool collapsibleBanner) const;
  static const std::string& SelectAdIdFromCurrentPhase(const PhasesAdIds& ids);
  Vec2 GetBannerSize() const;

 private:
  using ConsentForm = std::shared_ptr<Sdk::UserMessaging::ConsentForm>;
  using ConsentError = Sdk::UserMessaging::Error;

  // A full-screen format, and the last of its ads that loaded.
  struct Slot {
    AdFormat format;
    MobileAds::FullScreenKind kind;
    std::shared_ptr<MobileAds::FullScreenAd> ad;

    // A loaded ad can be used up, so holding one is not enough and the SDK is asked as well.
    bool CanShow() const { return ad && ad->CanShowAd(); }
    // Being const, it cannot clear `ad`: the pointer stays set afterwards, and CanShow then
    // depends on the SDK's answer.
    void Destroy() const;
  };

  // Makes a callback for the SDK's threads, which does nothing there but post `work` and its arguments to the main one.
  template <class Work>
  auto OnMainThread(Work work) {
    // The executor is fetched here, on the caller's thread, and not on the SDK's. Arguments are
    // taken by value, as references could be gone by the time the work runs. `alive` is tested
    // only on the main thread, just before the work, so work that captured `this` does not run
    // once the component has gone.
    return [executor = Sdk::Get<MobileAds>().Executor(), alive = Ref<Component>(this), work](auto... args) {
      executor->ExecuteInUpdate([alive, work, args...] {
        if (alive) work(args...);
      });
    };
  }

  // Call it after m_bannerAd has been set: the callbacks it makes are bound to the view held at
  // that moment.
  MobileAds::AdListener BannerListener();
  // Destroys the view only if it never had an ad; a failed refresh leaves the earlier ad in place.
  void BannerLoadFailed(const std::string& error);

  void Load(Slot& slot, const std::string& adUnitId);
  MobileAds::AdListener FullScreenListener(const Slot& slot);
  template <class Format>
  void ShowForReward(const Slot& slot, Format& format);
  AdCallbackInfo InfoOf(const Slot& slot, std::string error = {}) const;
  void ReportPaid(AdFormat format, const MobileAds::Ad& ad, const MobileAds::AdValue& value) const;

  void ConsentInfoUpdated(const ConsentError& error);
  void StartUpFormLoaded(ConsentForm form, const ConsentError& error);
  void ShowStartUpForm();

  AdmobIds m_ids_current;
  // A create puts a new view here, which also deletes the previous one.
  std::unique_ptr<MobileAds::BannerView> m_bannerAd;
  // Belongs to the current view: it starts at false with each create, and goes up with the first
  // load.
  bool bannerHasAd_ = false;
  Slot m_interstitialAd{AdFormat::INTERSTITIAL, MobileAds::FullScreenKind::Interstitial};
  Slot m_rewardedAd{AdFormat::REWARDED, MobileAds::FullScreenKind::Rewarded};
  Slot m_rewardedInterstitialAd{AdFormat::REWARDED_INTERSTITIAL, MobileAds::FullScreenKind::RewardedInterstitial};
  Slot m_appOpenAd{AdFormat::APP_OPEN, MobileAds::FullScreenKind::AppOpen};
  ConsentForm m_consentForm;
};

}  // namespace Orvane
