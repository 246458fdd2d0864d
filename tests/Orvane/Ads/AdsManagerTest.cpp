/*
 * Checks the ad manager from outside: a test starts it, plays the network's part by raising its
 * load, show and close events, moves the clock by hand, and then reads which calls reached the
 * network, which lines were logged and which phase or banner is current. Calls() empties the list
 * that it returns, so an expectation covers just what happened since the previous look, and moving
 * one changes what the next one sees. Table tests mostly relaunch and build a new manager for a
 * case. Stored preferences outlive a relaunch, so tests that depend on the played time or the game
 * count from zero write it back first. Timed checks look shortly before and shortly after the
 * expected moment.
 */
#include "Orvane/Ads/AdsManagerTest.h"

#include "Engine/Core/Time.h"
#include "Engine/Host/Device.h"
#include "Engine/Storage/Preferences.h"
#include "Orvane/Ads/Core/CollapsibleBannerManager.h"

using namespace Orvane;
using testing::ElementsAre;
using testing::IsEmpty;

// Five seconds of waiting do not help while the network is silent. Its event alone is not enough
// either: the manager polls for readiness once a second, so 1.1 seconds leave room for one poll
// after the event.
TEST_F(AdsManagerTest, PassesOnlyOnceItsNetworkIsUp) {
  ads->StartInitialization();
  RunSeconds(5);
  EXPECT_FALSE(ads->IsInitialized());
  network->OnSDKInitializedEvent();
  RunSeconds(1.1);
  EXPECT_TRUE(ads->IsInitialized());
}

// A format that no network serves says so when it is loaded or its banner shown, and is otherwise left alone.
TEST_F(AdsManagerTest, AFormatWithoutANetworkIsLeftAlone) {
  // The fixture's constructor has already built a manager with a full table, so this one needs a
  // new launch. The network object still exists and reports itself up, which is why the manager
  // gets initialized although its table is empty.
  Relaunch();
  BuildManager(kFrame, [](AdsManager& manager) { manager.m_worldWideAdsNetworks = {}; });
  std::vector<std::pair<std::string, AdFormat>> lines;
  ads->OnLogSent.Add(*this, [&lines](const std::string& line, AdFormat context) { lines.emplace_back(line, context); });
  StartAds();
  RunSeconds(1.1);
  EXPECT_TRUE(ads->IsInitialized());
  // Drops the lines of the start, so that the first ask is compared with its own lines alone.
  lines.clear();

  struct Ask {
    std::function<void()> ask;
    std::vector<std::pair<std::string, AdFormat>> said;
  };
  // An empty second member means that the ask must log nothing at all, since the lines are
  // compared as a whole.
  const Ask asks[] = {
      {[&] { ads->ShowBanner(false); }, {{"Not using BANNER. Show cancelled", AdFormat::BANNER}}},
      {[&] { ads->LoadInterstitial(); }, {{"Not using INTERSTITIAL. Load cancelled", AdFormat::INTERSTITIAL}}},
      {[&] { ads->LoadAppOpen(); }, {{"Not using APP_OPEN. Load cancelled", AdFormat::APP_OPEN}}},
      {[&] { ads->HideBanner(); }, {}},
      {[&] { ads->DestroyBanner(); }, {}},
      {[&] { ads->ShowInterstitialAd(); }, {}},
      {[&] { ads->ShowRewarded(); }, {}},
      {[&] { ads->ShowRewardedInterstitial(); }, {}},
      {[&] { ads->ShowAppOpenAd(); }, {}},
  };
  for (const Ask& ask : asks) {
    ask.ask();
    // The exchange hands over the lines and empties the list in one step, ready for the next ask.
    EXPECT_EQ(std::exchange(lines, {}), ask.said);
  }
  EXPECT_EQ(ads->currentBanner(), BannerType::NONE);
}

// The queue holds the second format back until the first reports its load, so one create is seen
// at a time. After the close the interstitial is created again without being asked for, because it
// is among the auto-requested formats.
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

TEST_F(AdsManagerTest, WithoutTheQueueEveryLoadStartsAtOnce) {
  // Both settings are read when the ads start, so they go in before StartAds. The two creates then
  // come together, with no load reported between them.
  ads->m_queueRequests = false;
  ads->m_autoRequestAdFormats = {AdFormat::INTERSTITIAL, AdFormat::REWARDED};
  StartAds();
  EXPECT_THAT(Calls(), ElementsAre("CreateInterstitial", "CreateRewarded"));
}

TEST_F(AdsManagerTest, AskingToLoadAValueThatNamesNoFormatLoadsNothingAndSaysSo) {
  // The listener is added before the start, so start-up lines end up here too; hence the check for
  // a superset and not for equality. Count is the number of formats, one past the last real value,
  // and must be turned away like NONE.
  std::vector<std::string> lines;
  ads->OnLogSent.Add(*ads, [&](const std::string& line, AdFormat) { lines.push_back(line); });
  StartAds();
  ads->Load(AdFormat::NONE);
  ads->Load(AdFormat::Count);
  EXPECT_THAT(Calls(), IsEmpty());
  EXPECT_THAT(lines, testing::IsSupersetOf({"Not using NONE. Load cancelled", "Not using Count. Load cancelled"}));
}

// The interstitial is loading while the banner and the rewarded ad wait behind it. Destroying the
// waiting banner takes it out of the line, so the interstitial's load is followed by
// CreateRewarded with no CreateBanner between.
TEST_F(AdsManagerTest, ABannerThatIsNoLongerWantedDoesNotStallTheQueue) {
  StartAds();
  ads->LoadInterstitial();
  ads->LoadBanner();
  ads->LoadRewarded();
  ads->DestroyBanner();  // while it waits
  ReportLoaded(AdFormat::INTERSTITIAL);
  EXPECT_THAT(Calls(), ElementsAre("CreateInterstitial", "CreateRewarded"));

  ReportLoaded(AdFormat::REWARDED);
  // Here the banner is the load under way and the app-open ad waits for it. No load event will
  // come for a destroyed banner, so the destroy itself has to let the next format through.
  ads->LoadBanner();
  ads->LoadAppOpen();
  ads->DestroyBanner();  // while it loads
  EXPECT_THAT(Calls(), ElementsAre("CreateBanner", "CreateAppOpen"));
}

TEST_F(AdsManagerTest, RetriesAFailedLoadLaterEachTime) {
  StartAds();
  ads->LoadRewarded();
  // Fails the load and checks both sides of the wait: for 2 seconds, nothing may be created by 1.9
  // and one create must have come by 2.1. The first Calls() throws away the create of the load
  // that is about to fail.
  const auto expectRetryAfter = [this](double seconds) {
    Calls();
    ads->rewarded().OnLoadFailedEvent({});
    RunSeconds(seconds - 0.1);
    EXPECT_THAT(Calls(), IsEmpty()) << seconds;
    RunSeconds(0.2);
    EXPECT_THAT(Calls(), ElementsAre("CreateRewarded")) << seconds;
  };
  // The wait doubles with each failure in a row and stops growing at 64 seconds, which is why 64
  // stands twice.
  for (double seconds : {2, 4, 8, 16, 32, 64, 64}) expectRetryAfter(seconds);
  ReportLoaded(AdFormat::REWARDED);
  ReportShownAndClosed(AdFormat::REWARDED);
  // A successful load ends the row of failures: the next wait is 4 seconds, no longer 64, though
  // not the 2 of the very first failure.
  expectRetryAfter(4);
}

TEST_F(AdsManagerTest, ABannerAskedForEarlyComesWithTheNetworkAndCanBeHiddenAndShownAgain) {
  // Asked for twice before the start, the banner is still created once, and it is shown by itself
  // when its load is reported. Hiding keeps the loaded banner, so the second show needs no new
  // create.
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
    // The show comes before the start and is therefore put off; each reason must make the manager
    // forget it, or the banner would be created as soon as the network is up.
    ads->ShowBanner(false);
    reason();
    Calls();
    // Passes the manager's own settings back in. The default argument would overwrite the 60
    // ad-free seconds that the third reason has just set. The Calls() before it leaves just the
    // calls of the start to be checked.
    StartAds(ads->AdsConfig());
    EXPECT_THAT(Calls(), IsEmpty());
  }
}

// A phase ends when the played seconds reach its own time and the times of the phases before it, in the device's tier.
TEST(AdPhaseEnds, AreTheSumsOfTheTimesOfTheDevicesTier) {
  // Every time has its own decimal place, so a sum shows which terms went into it: 123 is 100 + 20
  // + 3, and 64500 is 4000 + 500 + 60000. A term left out, or one taken from the other tier, would
  // change the result visibly.
  const AdsConfiguration config{.TimeNoAds = 100,
                                .TimeHighCPM = 20,
                                .TimeMediumCPM = 3,
                                .LowEndTimeNoAds = 4000,
                                .LowEndTimeHighCPM = 500,
                                .LowEndTimeMediumCPM = 60000};
  const struct {
    AdPhase phase;
    int end, lowMemoryEnd;
  } phases[] = {{AdPhase::NO_ADS, 100, 4000},
                {AdPhase::HIGH_CPM, 120, 4500},
                {AdPhase::MEDIUM_CPM, 123, 64500},
                {AdPhase::NORMAL_CPM, 0, 0}};
  for (const auto& [phase, end, lowMemoryEnd] : phases) {
    EXPECT_EQ(config.GetPhaseTime(phase, false), end) << ToString(phase);
    EXPECT_EQ(config.GetPhaseTime(phase, true), lowMemoryEnd) << ToString(phase) << " on a low-memory device";
  }
}

TEST_F(AdsManagerTest, PhasesFollowThePlayedTimeAcrossRuns) {
  // The phases end at 15, 35 and 55 played seconds, and the played time grows in ticks of ten.
  // After 19 seconds one tick has counted 10, still below 15; after 41 seconds four ticks have
  // counted 40, which is past 35 but not past 55.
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
  // No time has passed in this run, so the phase must come from the stored 40 seconds.
  EXPECT_EQ(ads->CurrentAdPhase(), AdPhase::MEDIUM_CPM);
  RunSeconds(60);
  EXPECT_EQ(ads->CurrentAdPhase(), AdPhase::NORMAL_CPM);
  // Two more ticks reach 60, which passes the last end at 55, and the counting stops there
  // although a whole minute went by. The key is written out in full, so that a changed key, which
  // would lose the time that players have stored, fails here.
  EXPECT_EQ(Preferences::GetInt("fPg2M7)@PYVvshFcc9+z28%"), 60) << "the played seconds under their stored key";
}

// A tick is a plain wait on real time, which counts the time away: one under way when the app leaves ends on the
// first frame back, and adds its ten seconds however long the app was gone.
TEST_F(AdsManagerTest, ATickUnderWayWhenTheAppLeavesEndsOnTheFirstFrameBackAndAddsTen) {
  struct Away {
    const char* way;
    double handedOverWhileAway, firstFrameBack;  // seconds
  };
  // The same hour reaches the clock in two ways: in one case it passes during the absence and a
  // normal frame follows, in the other the first frame back is itself an hour long. Both must end
  // with the same count.
  for (const auto& [way, whileAway, firstFrame] :
       {Away{"the hour handed over while away", 3600, kFrame}, Away{"the first frame back brings the hour", 0, 3600}}) {
    Relaunch();
    // The stored time survives Relaunch, so without this the second case would begin with the 20
    // seconds of the first.
    Preferences::SetInt(AdsManager::PLAYED_TIME_PPKEY, 0);
    BuildManager();
    StartAds({.TimeNoAds = 60, .RAM_Limit_GB = 0});
    // Four of the tick's ten seconds are over when the app leaves, so the tick is still under way.
    RunSeconds(4);
    runtime->SetInBackground(true);
    runtime->PassTimeAway(whileAway);
    runtime->SetInBackground(false);
    runtime->RunFrame(firstFrame);
    EXPECT_EQ(Preferences::GetInt(AdsManager::PLAYED_TIME_PPKEY), 10) << way;
    // The next tick is counted from the first frame back: at 9.9 seconds after it nothing is
    // added, and by 10.1 the total is 20. The hour away is not made up for by extra ticks.
    RunSeconds(9.9);
    EXPECT_EQ(Preferences::GetInt(AdsManager::PLAYED_TIME_PPKEY), 10) << way;
    RunSeconds(0.2);
    EXPECT_EQ(Preferences::GetInt(AdsManager::PLAYED_TIME_PPKEY), 20) << way;
    EXPECT_EQ(ads->CurrentAdPhase(), AdPhase::NO_ADS) << way;
  }
}

// Until the player has played a while, the ads that the game puts up stay away; those that the player asks for, and
// every load, go on.
TEST_F(AdsManagerTest, TheAdsFreePhaseHoldsBackOnlyTheAdsThatTheGameShows) {
  struct Case {
    const char* what;
    std::function<void()> ask;
    std::vector<std::string> adsFree, paying;  // what the network is asked in each phase
  };
  const Case cases[] = {
      {"ShowBanner", [&] { ads->ShowBanner(false); }, {}, {"ShowBanner"}},
      {"HideBanner", [&] { ads->HideBanner(); }, {}, {"HideBanner"}},
      {"DestroyBanner", [&] { ads->DestroyBanner(); }, {}, {"(banner destroyed)"}},
      {"ShowInterstitialAd", [&] { ads->ShowInterstitialAd(); }, {}, {"ShowInterstitial"}},
      {"ShowAppOpenAd", [&] { ads->ShowAppOpenAd(); }, {}, {"ShowAppOpen"}},
      {"ShowRewarded", [&] { ads->ShowRewarded(); }, {"ShowRewarded"}, {"ShowRewarded"}},
      {"ShowRewardedInterstitial",
       [&] { ads->ShowRewardedInterstitial(); },
       {"ShowRewardedInterstitial"},
       {"ShowRewardedInterstitial"}},
      {"a load",
       [&] {
         // Every format has been reported loaded by now, so the held interstitial is taken away to
         // leave the load something to do.
         network->held.erase(AdFormat::INTERSTITIAL);
         ads->LoadInterstitial();
       },
       {"CreateInterstitial"},
       {"CreateInterstitial"}},
  };
  for (const bool adsFree : {true, false}) {
    for (const Case& c : cases) {
      Relaunch();
      BuildManager();
      // A gap of 0 keeps the distance between full-screen ads out of the picture, so the phase
      // alone decides whether the interstitial shows. With 60 ad-free seconds the manager starts
      // in the ad-free phase, with 0 it starts past it.
      StartAds({.TimeNoAds = adsFree ? 60 : 0, .RAM_Limit_GB = 0, .TimeBetweenFullScreenAds = 0});
      for (int format = 0; format < static_cast<int>(AdFormat::Count); ++format) ReportLoaded(AdFormat(format));
      Calls();

      c.ask();
      auto asked = Calls();
      // The noting network writes no call for a destroyed banner and merely stops holding it. The
      // missing entry is turned into a text here, so that one list can describe every outcome.
      if (!network->held.contains(AdFormat::BANNER)) asked.push_back("(banner destroyed)");
      EXPECT_EQ(asked, adsFree ? c.adsFree : c.paying) << c.what << (adsFree ? " without ads" : " with ads");
    }
  }

  // Even then, a banner that the game asked for before the phase was known is forgotten.
  Relaunch();
  BuildManager();
  ads->ShowBanner(true);
  StartAds({.TimeNoAds = 60, .RAM_Limit_GB = 0});
  // In this phase the destroy does not reach the network, as the table shows, yet it must still
  // reset the manager's own record of the current banner.
  ads->DestroyBanner();
  EXPECT_EQ(ads->currentBanner(), BannerType::NONE);
}

// Settings that come after the start decide the phase's end from the next tick on, with the device's tier as it was
// judged at the start, and the phase moves on by one step a tick at most.
TEST_F(AdsManagerTest, LateSettingsMoveThePhaseOneStepATick) {
  constexpr int kMost = std::numeric_limits<int>::max();
  struct Case {
    const char* what;
    AdsConfiguration late;
    std::vector<std::string> afterEachTick;
  };
  // Empty settings put every end at 0, so all of them have passed at the first tick, and the phase
  // still needs three ticks to get from NO_ADS to NORMAL_CPM. In the second case the new limit
  // would make any device a low-memory one and its 600 seconds would hold the phase back; the tier
  // was fixed at the start with a limit of 0, so the normal times, all 0, apply.
  const Case cases[] = {
      {"every end passed", {}, {"HIGH_CPM", "MEDIUM_CPM", "NORMAL_CPM"}},
      {"low-end times that this device does not take",
       {.RAM_Limit_GB = kMost, .LowEndTimeNoAds = 600},
       {"HIGH_CPM", "MEDIUM_CPM", "NORMAL_CPM"}},
      {"a later end", {.TimeNoAds = 600, .RAM_Limit_GB = 0}, {"NO_ADS", "NO_ADS", "NO_ADS"}},
  };
  for (const Case& c : cases) {
    Relaunch();
    Preferences::SetInt(AdsManager::PLAYED_TIME_PPKEY, 0);
    BuildManager();
    StartAds({.TimeNoAds = 600, .RAM_Limit_GB = 0});
    ads->SetAdsConfiguration(c.late);
    std::vector<std::string> phases;
    for (int tick = 0; tick < 3; ++tick) {
      // Slightly more than one tick of ten seconds. Three rounds add up to 30.15 seconds, so the
      // surplus stays far too small to let a second tick into a round.
      RunSeconds(10.05);
      phases.push_back(ToString(ads->CurrentAdPhase()));
    }
    EXPECT_EQ(phases, c.afterEachTick) << c.what;
  }
}

// For testing: ads from the start, one second apart, whatever the settings say of the phases. The memory limit stays.
TEST_F(AdsManagerTest, TheTestSwitchSkipsTheAdsFreePhaseAndShortensTheGap) {
  ads->m_avoidNoAdsPhaseForTest = true;
  StartAds({.TimeNoAds = 600, .TimeHighCPM = 600, .RAM_Limit_GB = 3, .LowEndTimeNoAds = 600});
  EXPECT_EQ(ads->CurrentAdPhase(), AdPhase::NORMAL_CPM);
  // The settings that the manager holds are themselves rewritten: the three times given as 600
  // read back as 0.
  const auto& config = ads->AdsConfig();
  EXPECT_EQ(std::tuple(config.TimeNoAds, config.TimeHighCPM, config.LowEndTimeNoAds), std::tuple(0, 0, 0));
  EXPECT_EQ(config.TimeBetweenFullScreenAds, 1);
  EXPECT_EQ(config.RAM_Limit_GB, 3);
}

TEST_F(AdsManagerTest, ALowMemoryDeviceHasItsOwnTimesAndHugeOnesDoNotOverflow) {
  constexpr int kMost = std::numeric_limits<int>::max();
  // With the largest int as the limit, any device counts as a low-memory one, so the 100 ad-free
  // seconds do not apply and the low-end time of 0 puts the start in HIGH_CPM. The end of
  // MEDIUM_CPM would be twice the largest int, and the sum must stop at that value instead of
  // wrapping to a negative one, which would end the phase at once.
  StartAds({.TimeNoAds = 100, .RAM_Limit_GB = kMost, .LowEndTimeHighCPM = kMost, .LowEndTimeMediumCPM = kMost});
  EXPECT_EQ(ads->CurrentAdPhase(), AdPhase::HIGH_CPM);
  EXPECT_EQ(ads->AdsConfig().GetPhaseTime(AdPhase::MEDIUM_CPM, true), kMost);
}

TEST_F(AdsManagerTest, AnInterstitialKeepsItsDistanceFromLaunchAndFromRewardedAds) {
  StartAds({.TimeBetweenFullScreenAds = 5});
  ReportLoaded(AdFormat::INTERSTITIAL);
  // The first round measures from the launch, the second from the rewarded ad closed at the end of
  // the first. With a gap of 5 the interstitial is still held at 4.8 seconds and free at 5.2.
  for (int round = 0; round < 2; ++round) {
    RunSeconds(4.8);
    EXPECT_FALSE(ads->WillInterstitialBeShown());
    RunSeconds(0.4);
    EXPECT_TRUE(ads->WillInterstitialBeShown());
    ReportShownAndClosed(AdFormat::REWARDED);
  }
}

// The gap is real time, strictly longer than the setting, from launch or from the close of any full-screen ad but the
// app-open one. Times are in eighths of a second, so that the clock adds them up exactly.
TEST_F(AdsManagerTest, AnInterstitialWaitsStrictlyMoreThanTheGapInRealTime) {
  struct Case {
    const char* since;
    std::optional<AdFormat> closed;  // at one second
    bool atTheGap, justPastIt;
  };
  // The app-open row is true already at the gap because the launch still counts there: the ad
  // closes at second 1, the check comes at second 31, and that is more than 30 after the launch.
  const Case cases[] = {
      {"launch", {}, false, true},
      {"an interstitial", AdFormat::INTERSTITIAL, false, true},
      {"a rewarded ad", AdFormat::REWARDED, false, true},
      {"a rewarded interstitial", AdFormat::REWARDED_INTERSTITIAL, false, true},
      {"an app-open ad, which sets no gap", AdFormat::APP_OPEN, true, true},
  };
  constexpr double kGap = 30;
  for (const Case& c : cases) {
    Relaunch();
    // A first frame of one second sets the clock to 1 before anything closes, so that a gap from
    // the launch and a gap from a close end at different times.
    BuildManager(1);
    StartAds({.TimeBetweenFullScreenAds = kGap});
    Time::SetScale(0);  // as under a full-screen ad: only real time goes on
    if (c.closed) ReportShownAndClosed(*c.closed);
    ReportLoaded(AdFormat::INTERSTITIAL);

    const double since = c.closed ? Time::RealNow() : 0;
    // One frame lands exactly on the gap. For the launch it lasts 0 + 30 - 1 = 29 seconds and ends
    // at 30, for a close at second 1 it lasts 30 and ends at 31. An ad exactly on the gap must
    // still wait, and an eighth of a second later it may show.
    runtime->RunFrame(since + kGap - Time::RealNow());
    EXPECT_EQ(ads->WillInterstitialBeShown(), c.atTheGap) << c.since;
    runtime->RunFrame(0.125);
    EXPECT_EQ(ads->WillInterstitialBeShown(), c.justPastIt) << c.since;
  }
}

// A locale that names no country gives an empty code; only a device without a locale has none to read.
TEST_F(AdsManagerTest, TheRegionComesFromTheDeviceUnlessTheSceneForcesOne) {
  using Region = LocationInfo::Region;
  struct Case {
    const char* locale;
    const char* country;
    Region forced;
    bool russia;
    const char* logged;
  };
  // The country code is compared as it stands, so a lower-case ru is not Russia. A forced region
  // wins over the device in both directions, as the last two rows show.
  const Case cases[] = {
      {"ru_RU", "RU", Region::NONE, true, "Country: RU, Region: RUSSIA"},
      {"es_ES", "ES", Region::NONE, false, "Country: ES, Region: NON_RUSSIA"},
      {"ru_RU", "ru", Region::NONE, false, "Country: ru, Region: NON_RUSSIA"},
      {"de", "", Region::NONE, false, "Country: , Region: NON_RUSSIA"},
      {"", "", Region::NONE, false, "Country: UNKNOWN, Region: NON_RUSSIA"},
      {"es_ES", "ES", Region::RUSSIA, true, "FORCED REGION: RUSSIA"},
      {"ru_RU", "RU", Region::NON_RUSSIA, false, "FORCED REGION: NON_RUSSIA"},
  };
  for (const Case& c : cases) {
    // The locale has to be in place before the launch and the country before the manager is built,
    // because the region is settled while building: nothing here starts the ads.
    settings.locale = c.locale;
    Relaunch();
    Device::Current().country = c.country;
    BuildManager(kFrame, [&c](AdsManager& manager) { manager.m_debugRegion = c.forced; });
    // Russia's table has no network in this fixture, so a banner format that is not in use tells
    // that Russia's table was chosen.
    EXPECT_EQ(!ads->banner().isUsingFormat(), c.russia) << c.country << " " << c.logged;
    EXPECT_TRUE(Logged(c.logged)) << c.logged;
    EXPECT_EQ(Logged("FORCED REGION"), c.forced != Region::NONE) << c.logged;
  }
}

// One callback is kept for both rewarded kinds: the one given last, until another show replaces it.
TEST_F(AdsManagerTest, ARewardPaysTheCallbackOfTheLastShowAskedFor) {
  std::string paid;
  // Makes a callback that adds its own letter, so the final string tells who was paid and how
  // often.
  const auto payTo = [&paid](char who) { return [&paid, who] { paid += who; }; };
  struct Case {
    const char* what;
    std::function<void()> ask;
    std::vector<AdFormat> rewardsFrom;
    const char* paidTo;
  };
  const Case cases[] = {
      {"one show", [&] { ads->ShowRewarded(payTo('A')); }, {AdFormat::REWARDED}, "A"},
      {"a later show replaces it",
       [&] {
         ads->ShowRewarded(payTo('A'));
         ads->ShowRewarded(payTo('B'));
       },
       {AdFormat::REWARDED},
       "B"},
      {"a show without one clears it",
       [&] {
         ads->ShowRewarded(payTo('A'));
         ads->ShowRewarded();
       },
       {AdFormat::REWARDED},
       ""},
      {"the rewarded interstitial replaces it too",
       [&] {
         ads->ShowRewarded(payTo('A'));
         ads->ShowRewardedInterstitial(payTo('B'));
       },
       {AdFormat::REWARDED},
       "B"},
      {"it stays for every later reward",
       [&] { ads->ShowRewarded(payTo('A')); },
       {AdFormat::REWARDED, AdFormat::REWARDED_INTERSTITIAL},
       "AA"},
  };
  // One manager serves all the cases, which works because each begins with a show that replaces
  // the callback of the case before. No ad is loaded, so the callback must be kept even when the
  // show cannot begin, and the rewards are raised by hand.
  StartAds();
  for (const Case& c : cases) {
    paid.clear();
    std::vector<std::pair<std::string, double>> amounts;
    ads->OnRewardAmountEarned.Add(
        *this, [&](const std::string& label, double amount) { amounts.emplace_back(label, amount); });
    c.ask();
    for (AdFormat format : c.rewardsFrom) {
      const AdReward reward{"coins", 10};
      format == AdFormat::REWARDED ? ads->rewarded().OnRewardEarnedEvent({}, reward)
                                   : ads->rewardedInterstitial().OnRewardEarnedEvent({}, reward);
    }
    EXPECT_EQ(paid, c.paidTo) << c.what;
    // The amount is announced for every reward, also when no callback is left to be paid.
    EXPECT_EQ(amounts, decltype(amounts)(c.rewardsFrom.size(), {"coins", 10})) << c.what;
    // The listener holds a reference to the amounts of this round, which are gone in the next one,
    // so it must be removed here.
    ads->OnRewardAmountEarned.Remove(*this);
  }
}

// A show that does not happen clears the ad and raises nothing: above all no close, which would ask for the next ad.
TEST_F(AdsManagerTest, AFailedShowClearsTheAdAndRaisesNoEvent) {
  const std::pair<AdFormat, std::function<void(AdsManager&)>> shows[] = {
      {AdFormat::INTERSTITIAL, &AdsManager::ShowInterstitialAd},
      {AdFormat::REWARDED, [](AdsManager& manager) { manager.ShowRewarded(); }},
      {AdFormat::REWARDED_INTERSTITIAL, [](AdsManager& manager) { manager.ShowRewardedInterstitial(); }},
      {AdFormat::APP_OPEN, &AdsManager::ShowAppOpenAd},
  };
  for (const auto& [format, show] : shows) {
    for (const bool showBegins : {true, false}) {
      Relaunch();
      BuildManager();
      // The format is auto-requested on purpose: a close raised by mistake would ask for the next
      // ad, and that create would be seen below.
      ads->m_autoRequestAdFormats = {format};
      StartAds({.TimeBetweenFullScreenAds = 0});
      auto& ad = ads->GetAdFormatBase(format);
      int raised = 0;
      for (Event<>* event :
           {&ad.OnLoaded, &ad.OnLoadFailed, &ad.OnShown, &ad.OnClosed, &ad.OnClicked, &ad.OnImpression}) {
        event->Add(*this, [&raised] { ++raised; });
      }
      ReportLoaded(format);
      // The reported load has raised OnLoaded by right, so the count starts again from 0 after it.
      raised = 0;
      Calls();

      // Either the network has lost the ad before the show, or it reports that the show failed.
      if (!showBegins) network->held.erase(format);
      show(*ads);
      if (showBegins) {
        network->held.erase(format);
        ad.OnShowFailedEvent({.type = "NOTES", .error = "gone"});
      }
      // Leaves time for a load that should not have been asked for to reach the network.
      RunSeconds(1);

      const std::string context = fmt::format("{}, show began: {}", ToString(format), showBegins);
      EXPECT_EQ(raised, 0) << context;
      EXPECT_FALSE(ad.showing) << context;
      EXPECT_THAT(Calls(), testing::Each(testing::Not(testing::StartsWith("Create")))) << context;
      const char* line = showBegins ? ".OnShowFailedEvent]\t\nNOTES\t\nError: gone" : " not loaded. Show ad cancelled";
      EXPECT_TRUE(Logged(ToString(format) + std::string(line))) << context;
      EXPECT_EQ(ad.loaded, !showBegins) << context;  // a show that never began leaves the flag alone
    }
  }
}

TEST_F(AdsManagerTest, AnAppOpenAdIsDueOnEverySecondReturnUnlessTheAppSentThePlayerAway) {
  StartAds();
  ReportLoaded(AdFormat::APP_OPEN);
  // The mark is set once, before the first return. It holds back the ad that would be due on the
  // second return, and the counting goes on from there, so the next one due is the fourth and not
  // the third.
  ads->SetAppPausedInternally();
  for (int returns = 1; returns <= 4; ++returns) {
    runtime->SetInBackground(true);
    runtime->SetInBackground(false);
    EXPECT_EQ(ads->appOpen().showing, returns == 4);
  }
}

// Switched off until it is started, the manager still hears the app leave and return, says so and counts the return,
// so a consent form at launch does not put the app-open ads one return behind.
TEST_F(AdsManagerTest, ReturnsBeforeTheStartAreLoggedAndCounted) {
  runtime->SetInBackground(true);
  runtime->SetInBackground(false);
  EXPECT_FALSE(ads->Enabled());
  EXPECT_TRUE(Logged("[AdsManager.OnAppPause] True") && Logged("[AdsManager.OnAppPause] False"));

  StartAds();
  ReportLoaded(AdFormat::APP_OPEN);
  // One return after the start is enough, because together with the one before it this is the
  // second.
  runtime->SetInBackground(true);
  runtime->SetInBackground(false);
  EXPECT_TRUE(ads->appOpen().showing) << "the return before the start was not counted";
}

TEST_F(AdsManagerTest, AStaleAppOpenAdIsReplacedButNotWhileItShows) {
  StartAds();
  // The limit is given in hours, so 1/3600 is one second. It is set before the load is reported,
  // from which the ad's age is counted.
  ads->appOpen().APP_OPEN_ADD_MAX_HOURS_LOADED = 1.f / 3600;
  ReportLoaded(AdFormat::APP_OPEN);
  RunSeconds(1.1);
  // The expired ad is replaced by a new load without any request from the test. In the second half
  // the ad is on screen when its second runs out, so the show must be the only call.
  EXPECT_THAT(Calls(), ElementsAre("CreateAppOpen"));

  ReportLoaded(AdFormat::APP_OPEN);
  ads->ShowAppOpenAd();
  RunSeconds(1.1);
  EXPECT_THAT(Calls(), ElementsAre("ShowAppOpen"));
}

TEST_F(AdsManagerTest, EverySecondGameGetsACollapsibleBannerForAWhile) {
  // Adds the collapsible banner's manager beside the ad manager, gives it some frames to start up
  // and then initializes it by hand. It belongs to the current launch, so the reference must not
  // be used after Relaunch.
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
      // The second argument makes this show count as a new game. Odd games get the normal banner
      // and even ones the collapsible one, so five games give two collapsible banners.
      manager.ShowBanner(true, true);
      EXPECT_EQ(ads->currentBanner(), game % 2 ? BannerType::NORMAL : BannerType::COLLAPSIBLE) << game;
    }
  };
  expectGames(launch(), 5);
  // Five games have been played and 2 is stored, so the number is not simply written after every
  // game. The key is written out to catch a change of it.
  EXPECT_EQ(Preferences::GetInt("878_iji843uu/(-,eo9o99ej-"), 2) << "the game count, stored when its stage begins";
  Relaunch();
  BuildManager();
  auto& manager = launch();
  expectGames(manager, 2);

  // Ten and a half seconds are used up before the banner is hidden, and the 60 hidden seconds do
  // not count. The show with false goes on with the same game, and 19.5 more seconds make 30 in
  // view, still collapsible; by 31 the normal banner is back.
  RunSeconds(10.5);
  manager.HideBanner();
  RunSeconds(60);
  manager.ShowBanner(true, false);
  RunSeconds(19.5);
  EXPECT_EQ(ads->currentBanner(), BannerType::COLLAPSIBLE);
  RunSeconds(1);
  EXPECT_EQ(ads->currentBanner(), BannerType::NORMAL);
}

// Until the first collapsible banner, the games are counted in memory only, so one game a launch never gets there.
TEST_F(AdsManagerTest, OneGameALaunchNeverReachesACollapsibleBanner) {
  // Were the count stored after each game, the second launch would play game 2 and get a
  // collapsible banner.
  for (int launches = 1; launches <= 3; ++launches) {
    Relaunch();
    BuildManager();
    StartAds();
    auto& manager = ads->Object().Add<CollapsibleBannerManager>();
    RunFrames();
    manager.StartInitialization();
    manager.ShowBanner(true, true);
    EXPECT_EQ(ads->currentBanner(), BannerType::NORMAL) << "launch " << launches;
  }
}

// Every wait of the ad system runs in real time, so a full-screen ad that stops game time holds none of them back.
TEST_F(AdsManagerTest, EveryAdWaitRunsInRealTime) {
  struct Case {
    const char* wait;
    double seconds;
    std::function<void()> begin;
    std::function<bool()> over;
  };
  // A case starts its wait in begin and tells in over whether it has ended. The question is put
  // twice, before and after the expected moment, so it must not change anything: the calls are
  // looked at without being emptied, and begin clears earlier ones itself.
  const Case cases[] = {
      {"the readiness poll", 1,
       [this] {
         ads->StartInitialization();
         network->OnSDKInitializedEvent();
       },
       [this] { return ads->IsInitialized(); }},
      {"a load retry", 2,
       [this] {
         StartAds();
         ads->LoadRewarded();
         Calls();
         ads->rewarded().OnLoadFailedEvent({});
       },
       [this] { return !network->calls.empty(); }},
      {"a played-time tick", AdsManager::PHASES_ELAPSED_SECONDS,
       [this] {
         Preferences::SetInt(AdsManager::PLAYED_TIME_PPKEY, 0);
         StartAds({.TimeNoAds = 60, .RAM_Limit_GB = 0});
       },
       [] { return Preferences::GetInt(AdsManager::PLAYED_TIME_PPKEY) == AdsManager::PHASES_ELAPSED_SECONDS; }},
      {"the app-open expiry", 1,
       [this] {
         StartAds();
         ads->appOpen().APP_OPEN_ADD_MAX_HOURS_LOADED = 1.f / 3600;
         ReportLoaded(AdFormat::APP_OPEN);
         Calls();
       },
       [this] { return !network->calls.empty(); }},
      {"the collapsible banner's time", 3,
       [this] {
         StartAds();
         auto& manager = ads->Object().Add<CollapsibleBannerManager>();
         // With the first game as the starting one, a single show already brings the collapsible
         // banner, and its 3 seconds can be watched without playing other games.
         manager._collapsibleBannerConfig = {.StartingGame = 1, .MaxSecondsInGame = 3};
         RunFrames();
         manager.ShowBanner(true, true);
       },
       [this] { return ads->currentBanner() == BannerType::NORMAL; }},
  };
  for (const Case& c : cases) {
    Relaunch();
    Preferences::SetInt(CollapsibleBannerManager::CURRENT_GAME, 0);
    BuildManager();
    // Game time stands still from here on, so a wait that ran on it would not end at all and would
    // fail the second check.
    Time::SetScale(0);
    c.begin();
    RunSeconds(c.seconds - 0.1);
    EXPECT_FALSE(c.over()) << c.wait << " ended early";
    RunSeconds(0.2);
    EXPECT_TRUE(c.over()) << c.wait << " did not end in real time";
  }
}
