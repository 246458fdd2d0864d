// The fixture for tests of the ad system itself, on a network that only takes notes.
#pragma once

#include <set>

#include "Orvane/Ads/Core/AdsManager.h"
#include "Support/EngineTest.h"

// A network that does nothing by itself: asks are noted by name in the order they come, and
// whether an ad is loaded is answered from a set that the tests fill and empty. InitializeSDK
// reports nothing back, so the network counts as up once a test raises its event.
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
  bool IsRewardedAdLoaded() const override { return held.contains(Orvane::AdFormat::REWARDED); }
  bool IsRewardedInterstitialAdLoaded() const override {
    return held.contains(Orvane::AdFormat::REWARDED_INTERSTITIAL);
  }
  bool IsAppOpenAdLoaded() const override { return held.contains(Orvane::AdFormat::APP_OPEN); }

  void SystemCreateBanner() override { calls.push_back("CreateBanner"); }
  void SystemCreateInterstitial() override { calls.push_back("CreateInterstitial"); }
  void SystemCreateRewarded() override { calls.push_back("CreateRewarded"); }
  void SystemCreateRewardedInterstitial() override { calls.push_back("CreateRewardedInterstitial"); }
  void SystemCreateAppOpenAd() override { calls.push_back("CreateAppOpen"); }
  void SystemShowBanner() override { calls.push_back("ShowBanner"); }
  void SystemShowInterstitial() override { calls.push_back("ShowInterstitial"); }
  void SystemShowRewarded() override { calls.push_back("ShowRewarded"); }
  void SystemShowRewardedInterstitial() override { calls.push_back("ShowRewardedInterstitial"); }
  void SystemShowAppOpenAd() override { calls.push_back("ShowAppOpen"); }
  void SystemHideBanner() override { calls.push_back("HideBanner"); }
  // The two destroys write no call; they show up just as a format that is no longer held.
  void SystemDestroyBanner() override { held.erase(Orvane::AdFormat::BANNER); }
  void SystemDestroyAppOpenAd() override { held.erase(Orvane::AdFormat::APP_OPEN); }
};

class AdsManagerTest : public EngineTest {
 protected:
  using AdFormat = Orvane::AdFormat;

  AdsManagerTest() { BuildManager(); }

  // Nothing loads by itself unless a test says so. Russia has no network, so that a test can tell the tables apart.
  void BuildManager(double firstFrame = kFrame, const std::function<void(Orvane::AdsManager&)>& configure = {}) {
    // The network is added first because the manager's table refers to it. The caller's changes
    // come last, so they can override the fixture's defaults, and still before the first frame.
    Build([this, &configure](GameObject& object) {
      network = object.Add<NotingNetwork>();
      ads = object.Add<Orvane::AdsManager>();
      ads->m_worldWideAdsNetworks.fill(*network);
      ads->m_autoRequestAdFormats = {};
      if (configure) configure(*ads);
    }).KeepAcrossScenes();
    runtime->RunFrame(firstFrame);
  }

  // The settings go in first, so that the starting phase is judged by them. Loads and shows work
  // right after this, but IsInitialized turns true only with the next readiness poll, up to a
  // second later.
  void StartAds(const Orvane::AdsConfiguration& config = {}) {
    ads->SetAdsConfiguration(config);
    ads->StartInitialization();
    network->OnSDKInitializedEvent();
  }

  // The ad is held before the event is raised, so anything that reacts to the event already finds
  // it loaded.
  void ReportLoaded(AdFormat format) {
    network->held.insert(format);
    ads->GetAdFormatBase(format).OnLoadedEvent({});
  }

  // Plays a whole show without asking the manager for it, so the ad need not have been loaded. It
  // is dropped first, so a load that follows the close does not find the old ad.
  void ReportShownAndClosed(AdFormat format) {
    network->held.erase(format);
    ads->GetAdFormatBase(format).OnShowEvent({});
    ads->GetAdFormatBase(format).OnClosedEvent({});
  }

  // What the network was asked since the last look.
  std::vector<std::string> Calls() { return std::exchange(network->calls, {}); }

  // Both are set anew by each BuildManager, so tables of lambdas made before a relaunch still
  // reach the current manager.
  Ref<NotingNetwork> network;
  Ref<Orvane::AdsManager> ads;
};
