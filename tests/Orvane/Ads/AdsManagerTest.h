// The fixture for tests of the ad system itself, on a network that only takes notes.
#pragma once

#include <set>

#include "Orvane/Ads/Core/AdsManager.h"
#include "Support/EngineTest.h"

class NotingNetwork : public Orvane::AdsNetwork {
 public:
  std::vector<std::string> calls;
  std::set<Orvane::AdFormat> held;

  std::string NetworkName() const override { return "NOTES"; }
  bool IsSDKActive() const override { return true; }
  void SetIds() override {}
  void SetTestIds() override {}
  void InitializeSDK() override {}
  void DestroyAllAdFormats() override { calls.push_back("DestroyAll"); }

  bool IsBannerAdLoaded() const override { return held.contains(Orvane::AdFormat::BANNER); }
  bool IsInterstitialAdLoaded() const override { return held.contains(Orvane::AdFormat::INTERSTITIAL); }
  bool IsAppOpenAdLoaded() const override { return held.contains(Orvane::AdFormat::APP_OPEN); }

  void SystemCreateBanner() override { calls.push_back("CreateBanner"); }
  void SystemCreateInterstitial() override { calls.push_back("CreateInterstitial"); }
  void SystemCreateRewarded() override { calls.push_back("CreateRewarded"); }
  void SystemCreateAppOpenAd() override { calls.push_back("CreateAppOpen"); }
  void SystemShowBanner() override { calls.push_back("ShowBanner"); }
  void SystemShowInterstitial() override { calls.push_back("ShowInterstitial"); }
  void SystemShowAppOpenAd() override { calls.push_back("ShowAppOpen"); }
  void SystemHideBanner() override { calls.push_back("HideBanner"); }
  void SystemDestroyBanner() override { held.erase(Orvane::AdFormat::BANNER); }
  void SystemDestroyAppOpenAd() override { held.erase(Orvane::AdFormat::APP_OPEN); }
};

class AdsManagerTest : public EngineTest {
 protected:
  using AdFormat = Orvane::AdFormat;

  AdsManagerTest() { BuildManager(); }

  // Nothing loads by itself unless a test says so.
  void BuildManager() {
    Build([this](GameObject& object) {
      network = object.Add<NotingNetwork>();
      ads = object.Add<Orvane::AdsManager>();
      ads->m_worldWideAdsNetworks.fill(*network);
      ads->m_autoRequestAdFormats = {};
    }).KeepAcrossScenes();
    RunFrames();
  }

  void StartAds(const Orvane::AdsConfiguration& config = {}) {
    ads->SetAdsConfiguration(config);
    ads->StartInitialization();
    network->OnSDKInitializedEvent();
  }

  void ReportLoaded(AdFormat format) {
    network->held.insert(format);
    ads->GetAdFormatBase(format).OnLoadedEvent({});
  }

  void ReportShownAndClosed(AdFormat format) {
    network->held.erase(format);
    ads->GetAdFormatBase(format).OnShowEvent({});
    ads->GetAdFormatBase(format).OnClosedEvent({});
  }

  // What the network was asked since the last look.
  std::vector<std::string> Calls() { return std::exchange(network->calls, {}); }

  Ref<NotingNetwork> network;
  Ref<Orvane::AdsManager> ads;
};
