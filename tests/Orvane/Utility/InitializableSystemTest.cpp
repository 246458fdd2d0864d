/*
 * Checks how a system starts, passes, fails and retries, which copy counts as the singleton
 * instance, and how a sequencer waits for groups of systems. The tests share a Service that notes
 * the time of each start and fails at once when told to; otherwise it stays pending until a test
 * passes or fails it by hand.
 */
#include "Engine/Core/Time.h"
#include "Orvane/Utility/InitializableSystemInitializationPassCallbacks.h"
#include "Orvane/Utility/SingletonInitializableSystem.h"
#include "Support/EngineTest.h"

namespace Orvane {
namespace {

using Sequencer = InitializableSystemInitializationPassCallbacks;

struct Service : SingletonInitializableSystem<Service> {
  void Initialize() override {
    starts.push_back(static_cast<int>(std::lround(Time::Now())));
    if (failing) InitializationFail();
  }

  bool failing = false;
  std::vector<int> starts;
};

struct InitializableSystemTest : EngineTest {
  static Service& AddService() { return Scenes::Root().AddChild("Service").Add<Service>(); }
};

TEST_F(InitializableSystemTest, RetriesWithADelayThatDoublesUpToAMinute) {
  auto& service = AddService();
  service.failing = true;
  RunSeconds(200);
  // The gaps are 2, 4, 8, 16, 32, 64 and 64: the delay stops growing there, and the next start, at
  // 254, lies beyond the 200 seconds.
  EXPECT_THAT(service.starts, testing::ElementsAre(0, 2, 6, 14, 30, 62, 126, 190));
  EXPECT_TRUE(Logged("[Service.Initialize]: RETRY after 64 seconds"));
}

// Two failures, a pass, and a start that fails again: the back-off goes on from the third step.
TEST_F(InitializableSystemTest, APassDoesNotResetTheBackOff) {
  auto& service = AddService();
  service.failing = true;
  RunSeconds(3);
  service.failing = false;
  RunSeconds(4);
  service.InitializationPass();
  service.failing = true;
  service.StartInitialization();
  // The start at 7 is the third to fail, so its retry comes 8 seconds later, at 15; a reset count
  // would have retried after 2, at 9.
  RunSeconds(9);
  EXPECT_THAT(service.starts, testing::ElementsAre(0, 2, 6, 7, 7 + 8)) << "a pass reset the retry count";
}

TEST_F(InitializableSystemTest, OnlyAPendingStartCanFailAndItsRetryOutlastsALatePass) {
  auto& service = AddService();
  // Of the four failures, the one right after RunFrames meets a pending start; the others come
  // before the start, after a failure and after the pass, and leave no line.
  service.InitializationFail();
  RunFrames();
  service.InitializationFail();
  service.InitializationFail();
  service.InitializationPass();
  service.InitializationFail();
  EXPECT_EQ(Log::ErrorCount(), 1);
  std::vector<std::string> lines;
  std::ranges::copy_if(logged, std::back_inserter(lines),
                       [](const auto& line) { return line.starts_with("[Service"); });
  EXPECT_THAT(lines, testing::ElementsAre("[Service.StartInitialization]", "[Service.Initialize]: FAIL",
                                          "[Service.Initialize]: RETRY after 2 seconds", "[Service.Initialize]: PASS"));

  // The retry waits in game time, so 5 seconds at scale 0 do not trigger it; 2.1 seconds at scale
  // 1 do, and it puts the passed service back to PENDING.
  Time::SetScale(0);
  RunSeconds(5);
  EXPECT_TRUE(service.IsInitialized());
  Time::SetScale(1);
  RunSeconds(2.1);
  EXPECT_EQ(service.initializationStatus(), InitializationStatus::PENDING);
}

TEST_F(InitializableSystemTest, TheFirstLiveCopyIsTheInstance) {
  auto& first = AddService();
  AddService();
  EXPECT_EQ(Service::Instance(), &first);
  first.Object().Destroy();
  RunFrames();
  auto& third = AddService();
  // The second copy does not move up when the first is gone; a copy added afterwards takes the
  // place.
  EXPECT_EQ(Service::Instance(), &third);
}

TEST_F(InitializableSystemTest, GroupsWaitSideBySideAndTheirServicesInTurn) {
  auto &silent = AddService(), &failing = AddService(), &late = AddService(), &doomed = AddService();
  failing.failing = true;
  auto& sequencer = Scenes::Root().AddChild("Sequencer").Add<Sequencer>();
  sequencer.configs = {{},
                       {{silent, doomed}, {5, 5}},
                       {{failing}, {Sequencer::kUntilPassOrFail}},
                       {{late}, {Sequencer::kUntilPass}},
                       {{failing}, {Sequencer::kUntilPass}}};
  std::vector<long> ended(sequencer.configs.size(), -1);
  for (std::size_t i = 0; i < ended.size(); ++i) {
    sequencer.configs[i].callbacks.Add(*this, [&ended, i] { ended[i] = std::lround(Time::RealNow()); });
  }

  doomed.Object().Destroy(7);
  RunSeconds(2.4);
  late.InitializationPass();
  RunSeconds(20);
  // The empty group ends at once. The waits for silent and doomed add up to 10, although doomed is
  // destroyed at 7. A failure ends the group that accepts one, while the last group still lacks
  // its pass and keeps -1. The pass given at 2.4 is noticed at about 3.
  EXPECT_THAT(ended, testing::ElementsAre(0, 10, 0, 3, -1));
}

}  // namespace
}  // namespace Orvane
