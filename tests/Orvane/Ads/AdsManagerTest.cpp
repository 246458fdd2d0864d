#include "Orvane/Ads/AdsManagerTest.h"

#include "Engine/Storage/Preferences.h"
#include "Orvane/Ads/Core/CollapsibleBannerManager.h"

using namespace Orvane;
using testing::ElementsAre;
using testing::IsEmpty;

TEST_F(AdsManagerTest, PassesOnlyOnceItsNetworkIsUp) {
  ads->StartInitialization();
  RunSeconds(5);
  EXPECT_FALSE(ads->IsInitialized());
  network->OnSDKInitializedEvent();
  RunSeconds(1.1);
  EXPECT_TRUE(ads->IsInitialized());
}

TEST_F(AdsManagerTest, LoadsOneFormatAtATimeAndAgainAfterAClose) {
  ads->m_autoRequestAdFormats = {AdFormat::INTERSTITIAL, AdFormat::REWARDED};
  StartAds();
  EXPECT_THAT(Calls(), ElementsAre("CreateInterstitial"));
  ReportLoaded(AdFormat::INTERSTITIAL);
  EXPECT_THAT(Calls(), ElementsAre("CreateRewarded"));
  ReportLoaded(AdFormat::REWARDED);
  ReportShownAndClosed(AdFormat::INTERSTITIAL);
  EXPECT_THAT(Calls(), ElementsAre("CreateInterstitial"));
}

TEST_F(AdsManagerTest, AskingToLoadAValueThatNamesNoFormatLoadsNothingAndSaysSo) {
  std::vector<std::string> lines;
  ads->OnLogSent.Add(*ads, [&](const std::string& line, AdFormat) { lines.push_back(line); });
  StartAds();
  ads->Load(AdFormat::NONE);
  ads->Load(AdFormat::Count);
  EXPECT_THAT(Calls(), IsEmpty());
  EXPECT_THAT(lines, testing::IsSupersetOf({"Not using NONE. Load cancelled", "Not using Count. Load cancelled"}));
}

TEST_F(AdsManagerTest, ABannerThatIsNoLongerWantedDoesNotStallTheQueue) {
  StartAds();
  ads->LoadInterstitial();
  ads->LoadBanner();
  ads->LoadRewarded();
  ads->DestroyBanner();  // while it waits
  ReportLoaded(AdFormat::INTERSTITIAL);
  EXPECT_THAT(Calls(), ElementsAre("CreateInterstitial", "CreateRewarded"));

  ReportLoaded(AdFormat::REWARDED);
  ads->LoadBanner();
  ads->LoadAppOpen();
  ads->DestroyBanner();  // while it loads
  EXPECT_THAT(Calls(), ElementsAre("CreateBanner", "CreateAppOpen"));
}

TEST_F(AdsManagerTest, RetriesAFailedLoadLaterEachTime) {
  StartAds();
  ads->LoadRewarded();
  const auto expectRetryAfter = [this](double seconds) {
    Calls();
    ads->rewarded().OnLoadFailedEvent({});
    RunSeconds(seconds - 0.1);
    EXPECT_THAT(Calls(), IsEmpty()) << seconds;
    RunSeconds(0.2);
    EXPECT_THAT(Calls(), ElementsAre("CreateRewarded")) << seconds;
  };
  for (double seconds : {2, 4, 8, 16, 32, 64, 64}) expectRetryAfter(seconds);
  ReportLoaded(AdFormat::REWARDED);
  expectRetryAfter(4);
}

TEST_F(AdsManagerTest, ABannerAskedForEarlyComesWithTheNetworkAndCanBeHiddenAndShownAgain) {
  ads->ShowBanner(false);
  ads->ShowBanner(false);
  StartAds();
  ReportLoaded(AdFormat::BANNER);
  ads->HideBanner();
  ads->ShowBanner(false);
  EXPECT_THAT(Calls(), ElementsAre("CreateBanner", "ShowBanner", "HideBanner", "ShowBanner"));
}

TEST_F(AdsManagerTest, ADeferredBannerIsDroppedByHidingDestroyingOrTheNoAdsPhase) {
  const std::function<void()> reasons[] = {[&] { ads->HideBanner(); }, [&] { ads->DestroyBanner(); },
                                           [&] { ads->SetAdsConfiguration({.TimeNoAds = 60, .RAM_Limit_GB = 0}); }};
  for (const auto& reason : reasons) {
    Relaunch();
    BuildManager();
    ads->ShowBanner(false);
    reason();
    Calls();
    StartAds(ads->AdsConfig());
    EXPECT_THAT(Calls(), IsEmpty());
  }
}

TEST_F(AdsManagerTest, PhasesFollowThePlayedTimeAcrossRuns) {
  const AdsConfiguration config{.TimeNoAds = 15, .TimeHighCPM = 20, .TimeMediumCPM = 20, .RAM_Limit_GB = 0};
  StartAds(config);
  ReportLoaded(AdFormat::INTERSTITIAL);
  RunSeconds(19);
  EXPECT_EQ(ads->CurrentAdPhase(), AdPhase::NO_ADS);
  RunSeconds(22);
  EXPECT_EQ(ads->CurrentAdPhase(), AdPhase::MEDIUM_CPM);

  Relaunch();
  BuildManager();
  StartAds(config);
  EXPECT_EQ(ads->CurrentAdPhase(), AdPhase::MEDIUM_CPM);
  RunSeconds(60);
  EXPECT_EQ(ads->CurrentAdPhase(), AdPhase::NORMAL_CPM);
  EXPECT_EQ(Preferences::GetInt(AdsManager::PLAYED_TIME_PPKEY), 60);
}

TEST_F(AdsManagerTest, ALowMemoryDeviceHasItsOwnTimesAndHugeOnesDoNotOverflow) {
  constexpr int kMost = std::numeric_limits<int>::max();
  StartAds({.TimeNoAds = 100, .RAM_Limit_GB = kMost, .LowEndTimeHighCPM = kMost, .LowEndTimeMediumCPM = kMost});
  EXPECT_EQ(ads->CurrentAdPhase(), AdPhase::HIGH_CPM);
  EXPECT_EQ(ads->AdsConfig().GetPhaseTime(AdPhase::MEDIUM_CPM, true), kMost);
}

TEST_F(AdsManagerTest, AnInterstitialKeepsItsDistanceFromLaunchAndFromRewardedAds) {
  StartAds({.TimeBetweenFullScreenAds = 5});
  ReportLoaded(AdFormat::INTERSTITIAL);
  for (int round = 0; round < 2; ++round) {
    RunSeconds(4.8);
    EXPECT_FALSE(ads->WillInterstitialBeShown());
    RunSeconds(0.4);
    EXPECT_TRUE(ads->WillInterstitialBeShown());
    ReportShownAndClosed(AdFormat::REWARDED);
  }
}

TEST_F(AdsManagerTest, AnAppOpenAdIsDueOnEverySecondReturnUnlessTheAppSentThePlayerAway) {
  StartAds();
  ReportLoaded(AdFormat::APP_OPEN);
  ads->SetAppPausedInternally();
  for (int returns = 1; returns <= 4; ++returns) {
    runtime->SetInBackground(true);
    runtime->SetInBackground(false);
    EXPECT_EQ(ads->appOpen().showing, returns == 4);
  }
}

TEST_F(AdsManagerTest, AStaleAppOpenAdIsReplacedButNotWhileItShows) {
  StartAds();
  ads->appOpen().APP_OPEN_ADD_MAX_HOURS_LOADED = 1.f / 3600;
  ReportLoaded(AdFormat::APP_OPEN);
  RunSeconds(1.1);
  EXPECT_THAT(Calls(), ElementsAre("CreateAppOpen"));

  ReportLoaded(AdFormat::APP_OPEN);
  ads->ShowAppOpenAd();
  RunSeconds(1.1);
  EXPECT_THAT(Calls(), ElementsAre("ShowAppOpen"));
}

TEST_F(AdsManagerTest, EverySecondGameGetsACollapsibleBannerForAWhile) {
  const auto launch = [this]() -> auto& {
    StartAds();
    auto& manager = ads->Object().Add<CollapsibleBannerManager>();
    RunFrames();
    manager.StartInitialization();
    return manager;
  };
  const auto expectGames = [this](CollapsibleBannerManager& manager, int count) {
    for (int game = 1; game <= count; ++game) {
      manager.DestroyBanner();
      manager.ShowBanner(true, true);
      EXPECT_EQ(ads->currentBanner(), game % 2 ? BannerType::NORMAL : BannerType::COLLAPSIBLE) << game;
    }
  };
  expectGames(launch(), 5);
  Relaunch();
  BuildManager();
  auto& manager = launch();
  expectGames(manager, 2);

  RunSeconds(10.5);
  manager.HideBanner();
  RunSeconds(60);
  manager.ShowBanner(true, false);
  RunSeconds(19.5);
  EXPECT_EQ(ads->currentBanner(), BannerType::COLLAPSIBLE);
  RunSeconds(1);
  EXPECT_EQ(ads->currentBanner(), BannerType::NORMAL);
}
