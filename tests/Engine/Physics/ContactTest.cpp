/*
 * Places sensors, balls and walls, runs the simulation, and reads from ContactRecorder the ordered
 * list of what each object heard. The lists are compared whole, so a missing, doubled or misplaced
 * call fails a test. The later tests also cover the rules about which layers meet, their reset
 * with a new scene, and queries made between steps.
 */
#include "Support/PhysicsFixture.h"

using testing::ElementsAre;
using testing::IsEmpty;

using ContactTest = PhysicsFixture;

TEST_F(ContactTest, TriggersNeedNoDynamicBodyAndTellBothSides) {
  auto& area = AddArea("area", {0, 0}).Add<ContactRecorder>();
  auto& coin = AddArea("coin", {5, 0}).Add<ContactRecorder>();
  auto& horse = Scenes::Root().AddChild("horse", {.at = {-3, 0}});
  horse.Add<Body>(BodyDef{.type = BodyType::Kinematic}).SetVelocity({6, 0});
  horse.AddChild("hoof").Add<CircleCollider>(0.1f);
  // The recorder sits beside the body while the collider is on the child. Contacts reach the
  // body's object, but the other side is told the collider's own name, hence "enter hoof" below.
  auto& rider = horse.Add<ContactRecorder>();
  RunSeconds(1);
  EXPECT_THAT(rider.heard, ElementsAre("enter area", "exit area"));
  // A step moves the hoof 6 * 0.02 = 0.12, so about nine stays mean roughly 1.1 units of overlap.
  EXPECT_NEAR(rider.stays, 9, 1);

  horse.SetActive(false);
  coin.Object().SetPose({.offset = {-5, 0}});
  RunSeconds(0.1);
  // The hoof had left before the horse was hidden, so hiding it adds no second exit.
  EXPECT_THAT(area.heard, ElementsAre("enter hoof", "exit hoof", "enter coin"));
  EXPECT_THAT(coin.heard, ElementsAre("enter area"));
}

TEST_F(ContactTest, ExitComesAtOnceOnDisableAndDestroy) {
  auto& sensor = AddArea("sensor", {}).Add<ContactRecorder>();
  auto &a = AddArea("a", {}), &b = AddArea("b", {}), &c = AddArea("c", {});
  RunSeconds(0.1);
  // Emptying the list here means the next check sees just the exits.
  EXPECT_THAT(std::exchange(sensor.heard, {}), ElementsAre("enter a", "enter b", "enter c"));

  a.Get<Collider>()->SetEnabled(false);
  b.SetActive(false);
  // No frame has run since the two calls, so the exits must have come from within them.
  EXPECT_THAT(sensor.heard, ElementsAre("exit a", "exit b"));
  c.Destroy();
  RunFrames();
  b.SetActive(true);
  RunSeconds(0.1);
  // Only b was switched on again, so it alone enters anew; a is still disabled.
  EXPECT_THAT(sensor.heard, ElementsAre("exit a", "exit b", "exit c", "enter b"));
}

TEST_F(ContactTest, EntriesAndExitsStayPairedWhenAHandlerDisablesColliders) {
  auto& coin = AddArea("coin", {}).Add<ContactRecorder>();
  auto& first = AddArea("first", {-0.8f, 0}).Add<ContactRecorder>();
  auto& second = AddArea("second", {0.8f, 0}).Add<ContactRecorder>();
  // Runs while contacts are being reported, with the coin touching both neighbours. The first must
  // still get its enter and the matching exit, and the second, not yet told of the coin, must hear
  // neither.
  coin.onEnter = [&](GameObject&) { coin.Object().SetActive(false); };
  RunSeconds(0.1);
  EXPECT_THAT(first.heard, ElementsAre("enter coin", "exit coin"));
  EXPECT_THAT(second.heard, IsEmpty());
}

TEST_F(ContactTest, AFastBallSkipsNeitherTriggersNorWalls) {
  // At 99 units a second a step covers 1.98, about a hundred times the width of this line, so
  // checking end positions alone could miss it.
  AddArea("line", {3.1f, 0}, {0.02f, 4});
  AddPen(5);
  auto& ball = AddBall({}, {99, 0});
  auto& recorder = ball.Object().Add<ContactRecorder>();
  RunFrames(4);
  EXPECT_THAT(recorder.heard, ElementsAre("enter line", "hit pen", "exit line"));

  ball.SetVelocity({80, 55});
  RunSeconds(10);
  EXPECT_TRUE(Rect::Around({}, {10, 10}).Contains(ball.Object().Position()));
  // The speed is about 97.1, and in ten seconds the ball bounces more than a hundred times, so
  // even a small loss at each bounce would show.
  EXPECT_NEAR(glm::length(ball.Velocity()), glm::length(Vec2{80, 55}), 1);
}

TEST_F(ContactTest, ShapesFollowATurnedCanvasAndTheirOwnChanges) {
  auto& canvas = Scenes::Root().AddChild("canvas", {.rotation = 180, .scale = Vec2(1 / 192.f)});
  auto& sensor = canvas.AddChild("sensor", {.at = {384, 0}, .scale = {-1, 1}});
  // The canvas puts the sensor at x = -384 / 192 = -2. The mirrored offset, turned by the canvas,
  // adds 192 / 192 = 1, so the circle is centred on "near" at (-1, 0) with a radius of 50 / 192,
  // about 0.26.
  auto& circle = sensor.Add<CircleCollider>(50, ColliderDef{.trigger = true, .offset = {192, 0}});
  auto& recorder = sensor.Add<ContactRecorder>();
  AddArea("near", {-1, 0}, {0.1f, 0.1f});
  AddArea("far", {-1, 1}, {0.1f, 0.1f});
  RunSeconds(0.1);
  EXPECT_THAT(recorder.heard, ElementsAre("enter near"));
  // 200 / 192 is about 1.04, enough to touch "far" one unit away.
  circle.SetRadius(200);
  RunSeconds(0.1);
  circle.SetRadius(0);
  RunSeconds(0.1);
  EXPECT_THAT(recorder.heard, ElementsAre("enter near", "enter far", "exit near", "exit far"));
}

TEST_F(ContactTest, UnloadingReportsNothingAndResetsTheRules) {
  struct Witness : Component, ContactListener {
    // The witness outlives the scene and overlaps the doomed area, so an exit reported during
    // unloading would land here.
    void OnTriggerExit(GameObject&) override { ADD_FAILURE(); }
  };
  auto& witness = AddArea("witness", {0, 9});
  witness.Add<Witness>();
  witness.KeepAcrossScenes();
  AddArea("doomed", {0, 9});

  // Just the default layer meets itself now, so the ghost passes the area and the pen's wall
  // unheard.
  Physics::SetMeetingLayers({{kDefaultLayer, kDefaultLayer}});
  AddPen(1);
  AddArea("area", {});
  auto& ghost = AddBall({}, {5, 0}).Object();
  ghost.layer = kFirstSceneLayer;
  auto& recorder = ghost.Add<ContactRecorder>();
  RunSeconds(1);
  EXPECT_THAT(recorder.heard, IsEmpty());

  Scenes::Register({"Next", [](GameObject&) { Physics::SetGravity({1, 0}); }});
  Scenes::Load("Next");
  RunSeconds(0.1);
  EXPECT_EQ(Physics::LayersMeeting(kFirstSceneLayer), kAllLayers);
  // The new scene sets gravity while it is built, so the rules must be reset before that and not
  // after.
  EXPECT_EQ(Physics::Gravity(), Vec2(1, 0));
}

TEST_F(ContactTest, QueriesSeeWhatWasWrittenThisFrame) {
  std::vector<Vec2> corners;
  for (int i = 0; i < 20; ++i) corners.push_back(Direction(i * 18));
  auto& rock = Scenes::Root().AddChild("rock", {.at = {0, 50}});
  auto& collider = rock.Add<PolygonCollider>(corners);
  AddArea("road", {}).layer = kFirstSceneLayer;
  AddPen(8);
  RunSeconds(0.1);
  // No step runs between this move and the queries, so they must bring the colliders up to date
  // themselves.
  rock.SetPosition({4, 0});

  EXPECT_EQ(Physics::Raycast({}, {1, 0}, 10)->object->name, "road");
  // The mask leaves out the road. The rock has a corner at 180 degrees, so its near edge is at 4 -
  // 1 = 3, just beyond the 2.9 of the next ray.
  EXPECT_THAT(Physics::Raycast({}, {2, 0}, 10, MaskOf(kDefaultLayer))->point, IsAt(3, 0));
  EXPECT_FALSE(Physics::Raycast({}, {1, 0}, 2.9f, MaskOf(kDefaultLayer)));
  EXPECT_THAT(Physics::Raycast({20, 0}, {-1, 0}, INFINITY)->point, IsAt(8, 0));
  // Just inside each of the twenty corners must be solid, which fails if the outline is cut down
  // to fewer corners.
  for (const Vec2 corner : corners) EXPECT_EQ(Physics::OverlapPoint(Vec2{4, 0} + corner * 0.95f), &collider);
  EXPECT_EQ(Physics::OverlapPoint({0, 50}), nullptr);
}
