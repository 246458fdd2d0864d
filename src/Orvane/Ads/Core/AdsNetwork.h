// The contract between the ad system and one ad SDK. A network overrides what it supports, and reports back, on the
// main thread, to the formats of the AdsManager.
#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Orvane {

class AdsNetwork : public Component {
 public:
  // One-shot: whoever comes later asks IsSDKInitialized and acts at once.
  Event<> OnSDKInitialized;

  virtual std::string NetworkName() const = 0;
  virtual bool IsSDKActive() const = 0;
  virtual void SetIds() = 0;
  virtual void SetTestIds() = 0;
  // Calls OnSDKInitializedEvent once the SDK is ready.
  virtual void InitializeSDK() = 0;
  virtual void DestroyAllAdFormats() = 0;
  virtual void OnSDKInitializedEvent();
  virtual void UnsubscribeAllEvents() { OnSDKInitialized.Clear(); }

  // Every create is answered by one report of a load or of a failed load.
  virtual bool HasBannerFormat() const { return false; }
  virtual bool IsBannerAdLoaded() const { return false; }
  virtual int GetDP() const { return 0; }  // the banner's height in density-independent points
  virtual void SystemShowBanner() { NotImplemented("ShowBanner"); }
  virtual void SystemHideBanner() { NotImplemented("HideBanner"); }
  virtual void SystemDestroyBanner() { NotImplemented("DestroyBanner"); }
  virtual void SystemCreateBanner() { NotImplemented("CreateBanner"); }

  virtual bool HasInterstitialFormat() const { return false; }
  virtual bool IsInterstitialAdLoaded() const { return false; }
  virtual void SystemShowInterstitial() { NotImplemented("ShowInterstitial"); }
  virtual void SystemDestroyInterstitial() { NotImplemented("DestroyInterstitial"); }
  virtual void SystemCreateInterstitial() { NotImplemented("CreateInterstitial"); }

  virtual bool HasRewardedFormat() const { return false; }
  virtual bool IsRewardedAdLoaded() const { return false; }
  virtual void SystemShowRewarded() { NotImplemented("ShowRewarded"); }
  virtual void SystemDestroyRewarded() { NotImplemented("DestroyRewarded"); }
  virtual void SystemCreateRewarded() { NotImplemented("CreateRewarded"); }

  virtual bool HasRewardedInterstitialFormat() const { return false; }
  virtual bool IsRewardedInterstitialAdLoaded() const { return false; }
  virtual void SystemShowRewardedInterstitial() { NotImplemented("ShowRewardedInterstitial"); }
  virtual void SystemDestroyRewardedInterstitial() { NotImplemented("DestroyRewardedInterstitial"); }
  virtual void SystemCreateRewardedInterstitial() { NotImplemented("CreateRewardedInterstitial"); }

  virtual bool HasAppOpenFormat() const { return false; }
  virtual bool IsAppOpenAdLoaded() const { return false; }
  virtual void SystemShowAppOpenAd() { NotImplemented("ShowAppOpenAd"); }
  virtual void SystemDestroyAppOpenAd() { NotImplemented("DestroyAppOpenAd"); }
  virtual void SystemCreateAppOpenAd() { NotImplemented("CreateAppOpenAd"); }

  virtual bool HasConsentFlow() const { return false; }
  virtual void UpdateConsentInfo() { NotImplemented("UpdateConsentInfo"); }
  virtual void ShowConsentForm() { NotImplemented("ShowConsentForm"); }
  virtual void ManualConsentFormToInitialize() { NotImplemented("ManualConsentFormToInitialize"); }

  bool IsSDKInitialized() const { return m_isSDKInitialized; }

  // As a share of the screen's height.
  float GetBannerHeight() const;

  void ShutDown();

 protected:
  void OnCreate() override { SetIds(); }
  void LogStartUp(const std::string& news) const;

 private:
  void NotImplemented(const char* operation) const;

  bool m_isSDKInitialized = false;
};

}  // namespace Orvane
