// What other threads hand to the main one. These tests are also run under ThreadSanitizer.
#include <thread>

#include "Engine/Storage/Preferences.h"
#include "Orvane/Ads/Core/SystemControlORV.h"
#include "Sdk/AnrPlugin/LocalAnrPlugin.h"
#include "Support/AdNetworksTest.h"

using namespace Orvane;
using namespace std::chrono_literals;

namespace {

// StartTracker has to run before a test uses plugin, which is null until then. kLimit comes to 20
// ms, four naps of the watchdog.
class HandOverTest : public AdNetworksTest {
 protected:
  // Stalls are forced, so that no test depends on its own speed; the watchdog looks often, so that one is soon seen.
  static constexpr auto kNap = 5ms, kLimit = 4 * kNap;

  // The plugin gets its settings before the tracker is added, and the listener is in place before
  // the first frames run, so that no count is missed.
  SystemControlORV& StartTracker() {
    plugin = &Sdk::Use<Sdk::AnrPlugin, Sdk::LocalAnrPlugin>();
    plugin->watches = true;
    plugin->watchdogNap = kNap;
    auto& tracker = Scenes::Root().Add<SystemControlORV>();
    tracker.OnANRDetected.Add(*this, [this](int count) { counts.push_back(count); });
    RunFrames();
    return tracker;
  }

  Sdk::LocalAnrPlugin* plugin = nullptr;
  std::vector<int> counts;
};

TEST_F(HandOverTest, MobileAdsCallsBackOnAnotherThread) {
  std::thread::id caller;
  // A default thread id belongs to no thread, so the first check below shows that the callback has
  // run within two frames.
  Sdk::Get<Sdk::MobileAds>().Initialize([&] { caller = std::this_thread::get_id(); });
  RunFrames(2);
  EXPECT_NE(caller, std::thread::id());
  EXPECT_NE(caller, std::this_thread::get_id());
}

TEST_F(HandOverTest, EveryReportReachesTheAdSystemOnTheMainThreadAndInOrder) {
  Launch();
  std::vector<std::string> reports;
  ads->OnLogSent.Add(*this, [&, main = std::this_thread::get_id()](const std::string& line, AdFormat) {
    EXPECT_EQ(std::this_thread::get_id(), main) << line;
    // Keeps the leading tag, closing bracket included. Without a bracket, npos + 1 wraps to 0 and
    // an empty string is kept, which fails the match below.
    reports.push_back(line.substr(0, line.find(']') + 1));
  });
  ads->ShowBanner(false);
  Settle();
  // Drops what start-up and the banner reported, so that only the one ad's reports are compared.
  reports.clear();

  ads->ShowRewardedInterstitial();
  Settle();
  Click(Sdk::TestAds::kCloseButton);
  const auto of = [](const char* report) { return fmt::format("[REWARDED_INTERSTITIAL.{}]", report); };
  EXPECT_THAT(reports, testing::ElementsAre(of("OnShowEvent"), of("OnImpressionEvent"), "[OnPaidEvent]",
                                            of("OnRewardEarnedEvent"), of("OnClosedEvent"), of("OnLoadedEvent")));
}

TEST_F(HandOverTest, TheAppMayQuitWithReportsOnTheirWay) {
  for (int frames = 1; frames < 16; ++frames) {
    Launch();
    ads->ShowBanner(false);
    RunFrames(frames);
    EXPECT_EQ(Log::ErrorCount(), 0);
  }
}

TEST_F(HandOverTest, StallsAreCountedOverAllRuns) {
  // Three stalls from earlier runs and the one forced here make the 4 that is reported once.
  Preferences::SetInt(SystemControlORV::PP_ANR_AMOUNT, 3);
  auto& tracker = StartTracker();
  // The short limit holds only around the forced stall; with an hour afterwards, a slow frame
  // cannot add a second count.
  plugin->watchdog->limit = kLimit;
  tracker.CreateANR();
  plugin->watchdog->limit = 1h;
  RunFrames(2);
  EXPECT_THAT(counts, testing::ElementsAre(4));

  Relaunch();
  EXPECT_EQ(Preferences::GetInt("bKqdyq7u5zITYibD"), 4) << "the count of stalls under its stored key";
}

// The plugin's two reports, a stall and a line of its own, are logged as warnings that say which they are.
TEST_F(HandOverTest, EachReportOfThePluginIsLoggedAsItsOwn) {
  struct Case {
    Sdk::Outcome start;
    std::string line;
  };
  const Case cases[] = {{Sdk::Outcome::Succeed, "[ANR tracker]: The main thread did not respond for "},
                        {Sdk::Outcome::Fail, "[FROM JAVA]: The watchdog could not be started"}};
  for (const Case& row : cases) {
    Relaunch();
    Sdk::LocalAnrPlugin::kStart.Set(row.start);
    logged.clear();
    auto& tracker = StartTracker();
    // The row with the failed start may have no watchdog, and then there is no stall to force.
    if (plugin->watchdog) {
      plugin->watchdog->limit = kLimit;
      tracker.CreateANR();
      plugin->watchdog->limit = 1h;
      RunFrames(2);
    }
    EXPECT_TRUE(Logged(row.line)) << row.line << " in " << testing::PrintToString(logged);
  }
}

TEST_F(HandOverTest, SleepingInTheBackgroundIsNoStall) {
  StartTracker();
  runtime->SetInBackground(true);
  // The short limit is set and lifted while in the background, so that no moment in the foreground
  // is measured by it. The sleep lasts 80 ms, four times the limit.
  plugin->watchdog->limit = kLimit;
  std::this_thread::sleep_for(4 * kLimit);
  plugin->watchdog->limit = 1h;
  runtime->SetInBackground(false);
  RunFrames();
  EXPECT_THAT(counts, testing::IsEmpty());
}

}  // namespace

TEST_F(HandOverTest, PreferencesAreWrittenOnAnotherThreadAndAQuitWaitsForTheLast) {
  for (int wins = 1; wins <= 200; ++wins) {
    Preferences::SetInt("wins", wins);
    Preferences::Save();
    // Relaunches come after 50, 100, 150 and 200 saves, straight behind the newest, so that a quit
    // that did not wait could read back an older number.
    if (wins % 50) continue;
    Relaunch();
    EXPECT_EQ(Preferences::GetInt("wins"), wins) << "as read back from the file";
  }
}
