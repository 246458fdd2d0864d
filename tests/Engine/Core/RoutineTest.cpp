/*
 * Runs coroutines on components and counts how far they get, to show which clock each wait follows
 * and what stops a routine. The routines raise `count` after a wait or an action, so its value
 * tells which waits have ended. A routine may await another, and the tests use that to check that
 * an ending reaches the inner one too.
 */
#include "Engine/Core/Time.h"
#include "Support/EngineTest.h"

namespace {

struct Routines : EngineTest {
  Routine Count(int times, TimedWait wait) {
    for (int i = 0; i < times; ++i) {
      co_await wait;
      ++count;
    }
  }

  // The action is taken by value, since the routine outlives the call that made it. The count
  // after the action shows that the routine runs on, and the hundred more that follow would show
  // if it ran too far.
  Routine DoThenCount(std::function<void()> action) {
    co_await NextFrame();
    action();
    ++count;
    co_await Count(100, NextFrame());
  }

  Routine CountOnceOpen() {
    co_await Until([this] { return open; });
    co_await Count(1, EndOfFrame());
  }

  Component& NewScript() { return Scenes::Root().AddChild("Script").Add<Component>(); }

  int count = 0;
  bool open = false;
};

TEST_F(Routines, WaitsFollowTheirOwnClocks) {
  auto& script = NewScript();
  const Ref<Task> task = script.Start(Count(2, Seconds(0.1f)));
  // The two waits of 0.1 s end together on the twelfth frame, not on the eleventh, and the
  // finished task clears its reference.
  RunFrames(11);
  EXPECT_EQ(count, 1);
  RunFrames();
  EXPECT_EQ(count, 2);
  EXPECT_FALSE(task);

  Time::SetScale(0);
  script.Start(Count(1, Seconds(0.1f)));
  script.Start(Count(1, RealSeconds(0.1f)));
  // With game time stopped only the real-time wait can end, which takes the count from 2 to 3.
  RunSeconds(1);
  EXPECT_EQ(count, 3);
}

// An hour away: real time counts it and its waits end on the first frame back, game time and frame deltas do not.
TEST_F(Routines, RealTimeCountsTheTimeAwayAndGameTimeDoesNot) {
  auto& script = NewScript();
  script.Start(Count(1, RealSeconds(5)));
  script.Start(Count(1, Seconds(5)));
  RunFrames();
  const double real = Time::RealNow(), game = Time::Now();

  runtime->SetInBackground(true);
  runtime->PassTimeAway(3600);
  EXPECT_EQ(count, 0) << "a wait ended with no frame";
  runtime->SetInBackground(false);
  RunFrames();
  EXPECT_EQ(count, 1) << "the real-time wait did not end on the first frame back";
  EXPECT_NEAR(Time::RealNow() - real, 3600 + kFrame, 1e-6) << "real time dropped the time away";
  EXPECT_NEAR(Time::Now() - game, kFrame, 1e-6) << "game time moved in the background";
  EXPECT_NEAR(Time::RealDelta(), kFrame, 1e-6) << "the frame back counted the time away as its own";
}

TEST_F(Routines, GoOnWhileTheirComponentIsOnlyDisabled) {
  auto& script = NewScript();
  script.Start(CountOnceOpen());
  script.SetEnabled(false);
  RunFrames(3);
  EXPECT_EQ(count, 0);
  open = true;
  // One frame is enough for the condition to be seen and for the inner wait for that frame's end.
  RunFrames();
  EXPECT_EQ(count, 1);
}

TEST_F(Routines, OneThatEndsItsOwnObjectRunsOnToItsNextWaitAndNoFurther) {
  Scenes::Register({"Other", [](GameObject&) {}});
  const std::function<void(GameObject&)> endings[] = {
      [](GameObject& object) { object.SetActive(false); },
      [](GameObject& object) { object.Restart(); },
      [](GameObject& object) { object.Destroy(); },
      [](GameObject&) { Scenes::Load("Other"); },
  };
  for (const auto& end : endings) {
    // The endings share one fixture, so each starts from zero with a new script.
    count = 0;
    auto& script = NewScript();
    script.Start(DoThenCount([&] { end(script.Object()); }));
    RunFrames(5);
    EXPECT_EQ(count, 1);
  }
}

}  // namespace
