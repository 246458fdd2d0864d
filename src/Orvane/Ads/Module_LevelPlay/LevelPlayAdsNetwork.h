// The ad network that serves banners, interstitials and rewarded ads through LevelPlay. It stops time and sound
// itself, under its full-screen ads and while the app is in the background.
#pragma once

#include "Orvane/Ads/Core/AdFormatBase.h"
#include "Sdk/LevelPlay/LevelPlay.h"

namespace Orvane {

class LevelPlayAdsNetwork : public AdsNetwork {
 public:
  using LevelPlay = Sdk::LevelPlay;

  struct LevelPlayIds {
    std::string appId, bannerId, interstitialId, rewardedId;
  };

  LevelPlayIds m_ids_android;
  LevelPlay::BannerPosition m_bannerPosition = LevelPlay::BannerPosition::Bottom;
  Vec2 m_bannerSize{320, 50};  // in density-independent points

  std::string NetworkName() const override { return "LEVELPLAY"; }
  bool IsSDKActive() const override { return true; }
  void SetIds() override { m_current_ids = m_ids_android; }
  void SetTestIds() override { SetIds(); }  // it has none
  void InitializeSDK() override;
  void DestroyAllAdFormats() override;
  void UnsubscribeAllEvents() override;

  bool HasBannerFormat() const override { return true; }
  bool IsBannerAdLoaded() const override { return m_isBannerLoaded; }
  int GetDP() const override { return static_cast<int>(m_bannerSize.y); }
  void SystemShowBanner() override;
  void SystemHideBanner() override;
  void SystemDestroyBanner() override;
  void SystemCreateBanner() override;

  bool HasInterstitialFormat() const override { return true; }
  bool IsInterstitialAdLoaded() const override { return m_interstitialAd && m_interstitialAd->IsAdReady(); }
  void SystemShowInterstitial() override { m_interstitialAd->ShowAd(); }
  void SystemDestroyInterstitial() override { m_interstitialAd.reset(); }
  void SystemCreateInterstitial() override;

  bool HasRewardedFormat() const override { return true; }
  bool IsRewardedAdLoaded() const override { return m_rewardedAd && m_rewardedAd->IsAdReady(); }
  void SystemShowRewarded() override { m_rewardedAd->ShowAd(); }
  void SystemDestroyRewarded() override { m_rewardedAd.reset(); }
  void SystemCreateRewarded() override;

 private:
  // Owns every subscription to the SDK and its ads, so that a new one drops them all.
  struct Subscriber : Referable {};

  void OnAppPause(bool paused) override { SetPaused(paused); }

  void LoadFullScreen(LevelPlay::Ad& ad, AdFormatBase& format);
  void Load(LevelPlay::Ad& ad, AdFormatBase& format);
  void Relay(LevelPlay::Ad::AdEvent& event, AdFormatBase& format, AdReport report);
  void ReportImpression(const LevelPlay::ImpressionData& impression) const;
  void SetPaused(bool paused);

  LevelPlayIds m_current_ids;
  std::unique_ptr<LevelPlay::Ad> m_bannerAd, m_interstitialAd, m_rewardedAd;
  std::optional<Subscriber> subscriber_{std::in_place};
  bool m_isBannerLoaded = false;
  bool paused_ = false;
};

}  // namespace Orvane
