/*
 * Sets bodies moving through the physics fixture, lets time run in seconds or frames, and compares
 * where they end up or how fast they go with values worked out by hand. Physics advances in fixed
 * steps of 0.02 s, as the 250 steps in 5 seconds of the last test show, while frames come at their
 * own rate. Several expectations rest on that difference.
 */
#include "Engine/Core/Time.h"
#include "Support/PhysicsFixture.h"

using BodyTest = PhysicsFixture;

TEST_F(BodyTest, ForcesAddUpAndWaitWithTheVelocityWhileHidden) {
  auto& ball = AddBall({}, {}, {.mass = 2});
  ball.Object().SetActive(false);
  ball.SetVelocity({0, 1});
  ball.AddForce({100, 0});
  ball.AddForce({100, 0});
  RunSeconds(1);
  ball.Object().SetActive(true);
  RunSeconds(1);
  // The forces add up to 200 and act for one step once the ball is back: 200 / 2 * 0.02 = 2. The
  // velocity of 1 set while hidden is kept.
  EXPECT_THAT(ball.Velocity(), IsAt(2, 1));
}

TEST_F(BodyTest, MovesEvenlyOnScreenWhileAScriptTurnsIt) {
  auto& canvas = Scenes::Root().AddChild("canvas", {.rotation = 180, .scale = Vec2(1 / 192.f)});
  auto& ball = AddBall({}, {6, 0}).Object();
  ball.SetParent(canvas);
  RunFrames(3);
  for (int frame = 0; frame < 30; ++frame) {
    const Vec2 before = ball.Position();
    ball.SetRotation(frame * 10);
    ball.SetPosition({before.x, frame});
    RunFrames();
    // 6 units a second over a sixtieth is 0.1. With 50 steps to 60 frames some frames have no
    // step, so the shown position must move between steps and survive the script writing x back.
    ASSERT_THAT(ball.Position(), IsAt(before.x + 0.1f, frame));
  }
}

TEST_F(BodyTest, AFrozenBodyHoldsStillAndSlowBouncesStayElastic) {
  auto& frozen = AddBall({1, 0}, {0, 3}, {.gravityScale = 1});
  frozen.SetFrozen(true);
  auto& ball = AddBall({}, {0.3f, 0});
  RunSeconds(3);
  EXPECT_EQ(frozen.Object().Position(), Vec2(1, 0));
  EXPECT_THAT(ball.Velocity(), IsAt(-0.3f, 0));

  // Freezing holds a body against physics, not against a script that places it.
  frozen.Object().SetPosition({5, 0});
  RunSeconds(0.1);
  EXPECT_EQ(frozen.Object().Position(), Vec2(5, 0));
  frozen.SetFrozen(false);
  RunSeconds(1);
  // The 3 upwards from before the freeze is still there, and gravity counts from the thaw: one
  // second of it, not four.
  EXPECT_THAT(frozen.Velocity(), IsAt(0, 3 - 9.81f));
}

TEST_F(BodyTest, ALockedAxisHoldsOnASlope) {
  AddBox("slope", {0, -2}, {9, 1}).SetRotation(30);
  auto& pilot = AddBall({}, {4, 0}, {.gravityScale = 1, .lockX = true}).Object();
  RunSeconds(1);
  EXPECT_EQ(pilot.Position().x, 0);
  // Free fall would have taken the pilot 4.9 down by now.
  EXPECT_GT(pilot.Position().y, -1.3f);
}

TEST_F(BodyTest, AMirroredFlipperTurnsByItsAngularVelocityAndStrikes) {
  auto& flipper = Scenes::Root().AddChild("side", {.scale = {-1, 1}}).AddChild("flipper");
  flipper.Add<BoxCollider>(Vec2{2, 0.2f}, ColliderDef{.offset = {1, 0}});
  flipper.Add<Body>(BodyDef{.type = BodyType::Kinematic}).SetAngularVelocity(-150);
  auto& ball = AddBall({-1.5f, 0.5f}, {});
  RunSeconds(0.3);
  // The mirrored parent turns -150 into +150 locally, and the shown angle trails by one step.
  EXPECT_NEAR(flipper.LocalRotation(), 150 * (0.3 - Clock::kStep), 0.1);
  // 150 degrees a second is 2.6 radians, or about 3.9 units a second at 1.5 from the pivot. An
  // elastic hit nearly doubles that, while mere pushing would stay below 5.
  EXPECT_GT(ball.Velocity().y, 5);
}

TEST_F(BodyTest, PlaysExactlyAlikeAtEveryFrameRate) {
  struct Tracker : Component {
    std::vector<Vec2> path;
    // Called per step, not per frame, so paths from different frame rates can be compared point by
    // point, without tolerance.
    void OnStep() override { path.push_back(Object().Position()); }
  };
  const auto play = [this](int framesPerSecond) {
    Relaunch();
    AddPen(3);
    for (int i = 0; i < 8; ++i) AddBall(Direction(i * 45) * 2.f, Direction(i * 100) * 9.f);
    auto& tracker = AddBall({}, {7, 3}, {.gravityScale = 1}).Object().Add<Tracker>();
    for (int i = 0; i < 5 * framesPerSecond; ++i) runtime->RunFrame(1.0 / framesPerSecond);
    return tracker.path;
  };
  const auto path = play(60);
  EXPECT_EQ(path.size(), 250u);
  EXPECT_EQ(play(30), path);
  EXPECT_EQ(play(120), path);
}
