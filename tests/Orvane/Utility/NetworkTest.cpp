/*
 * Checks three ways of watching the network: one reports the joint outcome of several services
 * within a time-out, one polls reachability and reports changes, and one probes an address. The
 * reports of the first two go through Note into one list in the order raised, so a repeated or
 * missing report shows up there.
 */
#include "Orvane/Utility/NetworkChecker.h"
#include "Orvane/Utility/NetworkInitializationChecker.h"
#include "Orvane/Utility/NetworkManager.h"
#include "Support/EngineTest.h"
#include "Support/TestServer.h"

namespace Orvane {
namespace {

using testing::ElementsAre;

struct SilentService : InitializableSystem {
  // Doing nothing here keeps the service pending until a test passes or fails it.
  void Initialize() override {}
};

struct NetworkTest : EngineTest {
  void Note(Event<>& event, const char* text) {
    event.Add(*this, [this, text] { reports.push_back(text); });
  }

  void WatchTwoServices() {
    Build([this](GameObject& object) {
      a = object.Add<SilentService>();
      b = object.Add<SilentService>();
      auto& checker = object.Add<NetworkInitializationChecker>();
      checker.networkSystems = {a, b};
      Note(checker.OnSystemsInitialized, "passed");
      Note(checker.OnSystemsFailed, "failed");
    });
    // The services must have started before a test fails one, since a failure counts while a start
    // is pending.
    RunFrames();
  }

  Ref<InitializableSystem> a, b;
  std::vector<std::string> reports;
};

TEST_F(NetworkTest, OnePassAndOneFailureAreNotReported) {
  WatchTwoServices();
  a->InitializationPass();
  b->InitializationFail();
  // The wait runs past the time-out of 30 seconds, which stays silent too because one service has
  // passed.
  RunSeconds(31);
  EXPECT_THAT(reports, ElementsAre());
}

TEST_F(NetworkTest, AllFailingIsReportedOnce) {
  WatchTwoServices();
  for (int round = 0; round < 2; ++round) {
    a->InitializationFail();
    b->InitializationFail();
    EXPECT_THAT(reports, ElementsAre("failed"));
    // Besides crossing the time-out, the wait lets the retries start, so that both services can
    // fail again in the second round and still add no report.
    RunSeconds(31);
  }
  EXPECT_TRUE(Logged("[NetworkInitializationChecker] All systems failed to initialze!"));
}

TEST_F(NetworkTest, ServicesMayStillPassAfterTheTimeOut) {
  WatchTwoServices();
  RunSeconds(29.5);
  EXPECT_THAT(reports, ElementsAre()) << "reported before the time-out";
  RunSeconds(1);
  ASSERT_THAT(reports, ElementsAre("failed")) << "nothing reported at the time-out";
  a->InitializationPass();
  b->InitializationPass();
  // Another pass of a service that has already passed must not raise the report again.
  b->InitializationPass();
  EXPECT_THAT(reports, ElementsAre("failed", "passed"));
  for (const char* line :
       {"Awake", "All systems failed to initialze at timeout!", "All systems pass initialization!"}) {
    EXPECT_TRUE(Logged(fmt::format("[NetworkInitializationChecker] {}", line))) << line;
  }
}

TEST_F(NetworkTest, AllFailingAfterTheTimeOutIsNotReportedAgain) {
  WatchTwoServices();
  RunSeconds(30.5);
  a->InitializationFail();
  b->InitializationFail();
  EXPECT_THAT(reports, ElementsAre("failed")) << "a failure is reported once, by the time-out or by all failing";
}

TEST_F(NetworkTest, EachChangeOfReachabilityIsReportedButAnOfflineStartIsNot) {
  using enum NetworkReachability;
  auto& manager = Scenes::Root().AddChild("Network").Add<NetworkManager>();
  manager.checkSecondsFrequency = 1;
  Note(manager.OnNetworkConnected, "on");
  Note(manager.OnNetworkDisconnected, "off");
  // The first step is set before the manager's first frame, so it is the starting state and not a
  // change; moving from carrier to local network counts as a fresh connection.
  for (const auto step : {NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork, NotReachable}) {
    Reachability::Simulate(step);
    RunSeconds(3);
  }
  EXPECT_THAT(reports, ElementsAre("on", "on", "off"));
  EXPECT_TRUE(Logged("Changed to: ReachableViaCarrierDataNetwork"));
}

// A change just after the first frame is seen at the next poll, a period of game time later, and never with no period.
TEST_F(NetworkTest, ReachabilityIsPolledOncePerPeriod) {
  const struct {
    float frequency;
    double seenBy;
  } cases[] = {{2, 2}, {0.5, 0.5}, {0, 0}};
  for (const auto& [frequency, seenBy] : cases) {
    Reachability::Simulate(NetworkReachability::ReachableViaLocalAreaNetwork);
    auto& manager = Scenes::Root().AddChild("Network").Add<NetworkManager>();
    manager.checkSecondsFrequency = frequency;
    RunFrames();
    Reachability::Simulate(NetworkReachability::NotReachable);
    RunSeconds(seenBy - 0.1);
    EXPECT_TRUE(manager.IsNetworkReachable()) << "polled early with a period of " << frequency;
    // With a period of 2 the change is still unseen after 1.9 seconds and seen after 2.1; with 0 a
    // whole minute must go by without a poll.
    RunSeconds(seenBy > 0 ? 0.2 : 60);
    EXPECT_EQ(manager.IsNetworkReachable(), seenBy == 0) << "a period of " << frequency;
    manager.Object().Destroy();
  }
  EXPECT_TRUE(Logged("[NetworkManager.Start] Network is reachable."));
}

TEST_F(NetworkTest, ChecksShareARunningProbeAndOnlyA200IsOnline) {
  TestServer server;
  NetworkChecker checker(server.Serve("/ok", {}));
  auto& caller = Scenes::Root().AddChild("Caller").Add<Component>();
  std::vector<bool> answers;
  const auto check = [&] {
    caller.Start(checker.InternetConnectionCheck([&](bool online) { answers.push_back(online); }));
  };

  check();
  check();
  // Stopping the caller's routines must not lose its callbacks: both answers still arrive, from
  // the one request that the two checks share.
  caller.StopRoutines();
  ASSERT_TRUE(AwaitNetwork(*runtime, [&] { return !checker.isChecking(); }));
  EXPECT_EQ(server.RequestCount("/ok"), 1);

  // A 204 is a success in HTTP too, yet it must give false here.
  checker.SetUrl(server.Serve("/empty", {.status = 204}));
  check();
  ASSERT_TRUE(AwaitNetwork(*runtime, [&] { return !checker.isChecking(); }));
  EXPECT_THAT(answers, ElementsAre(true, true, false));
}

}  // namespace
}  // namespace Orvane
