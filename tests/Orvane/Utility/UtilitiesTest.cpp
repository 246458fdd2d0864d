/*
 * Exercises small engine helpers and components in a simulated run: a test builds objects under
 * the scene root, changes device state, time scale or frame length, runs frames and reads the
 * effect. Time moves only when a test runs frames, so frame counts and timings can be exact.
 * Components react while frames run, so state that should count as their starting point is set
 * before the first of them.
 */
#include <set>

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Host/Device.h"
#include "Engine/UI/Canvas.h"
#include "Orvane/UI/CanvasSetMainCamera.h"
#include "Orvane/UI/FPS.h"
#include "Orvane/UI/HyperLinkPointer.h"
#include "Orvane/Utility/Accelerometer.h"
#include "Orvane/Utility/ActivateOnBuildTarget.h"
#include "Orvane/Utility/EnumMask.h"
#include "Orvane/Utility/Utility.h"
#include "Support/EngineTest.h"

namespace Orvane {
namespace {

using UtilitiesTest = EngineTest;

// The smoothed value closes 1/60 of its gap to the reading each frame, and every frame whose
// remaining gap reaches the threshold of 2 g fires again.
TEST_F(UtilitiesTest, AShakeLastsUntilTheSmoothedValueCatchesUp) {
  int shakes = 0;
  Device::Current().acceleration = {0, -1, 0};
  Scenes::Root().AddChild("Sensor").Add<Accelerometer>().OnShake.Add(*this, [&] { ++shakes; });
  RunSeconds(1);
  EXPECT_EQ(shakes, 0);
  // The gap starts at 3 and shrinks before it is compared: 2.95 after one frame, 2.004 after 24
  // and 1.97 after 25, hence 24 calls.
  Device::Current().acceleration.x = 3;
  RunSeconds(2);
  EXPECT_EQ(shakes, 24);  // 3 (59/60)^n stays above 2 up to n = 24
}

TEST_F(UtilitiesTest, AJoltOfExactlyTheThresholdIsAShake) {
  for (const auto& [jolt, shakes] : {std::pair{2.f, true}, {1.999f, false}}) {
    Device::Current().acceleration = {0, -1, 0};
    auto& sensor = Scenes::Root().AddChild("Sensor").Add<Accelerometer>();
    sensor.accelerometerUpdateInterval = 0;  // the smoothed value stays where it started
    bool shaken = false;
    sensor.OnShake.Add(*this, [&] { shaken = true; });
    // Lets the sensor take the resting reading as its start. Were the jolt already there, the
    // smoothed value would begin at it and no gap would show.
    RunFrames();
    Device::Current().acceleration.x = jolt;
    RunFrames();
    EXPECT_EQ(shaken, shakes) << "a jolt of " << jolt << " g against a threshold of 2 g";
    // The handler refers to this pass's shaken, so the sensor has to be gone before the next pass
    // jolts the device.
    sensor.Object().Destroy();
    RunFrames();
  }
}

TEST_F(UtilitiesTest, TheChildToolsFindTheFirstSwitchedOffOneAndClearThemAll) {
  auto& parent = Scenes::Root().AddChild("Parent");
  for (const auto& [name, on] : {std::pair{"on", true}, {"off", false}, {"also off", false}}) {
    parent.AddChild(name).SetActive(on);
  }
  // With the parent off, no child is active in the hierarchy, so a search by effective state would
  // wrongly return "on".
  parent.SetActive(false);
  ASSERT_NE(Utility::GetFirstInactiveChildren(parent), nullptr);
  EXPECT_EQ(Utility::GetFirstInactiveChildren(parent)->name, "off") << "a child counts by its own switch alone";
  Utility::DestroyAllChildren(parent);
  RunFrames();
  EXPECT_TRUE(parent.Children().empty());
}

// A wait of frames counts frames, and a wait for an animation counts game time, which stands still at scale 0.
TEST_F(UtilitiesTest, TheRoutineToolsWaitForFramesAndForAnAnimationsGameTime) {
  auto& object = Scenes::Root().AddChild("Waiting");
  std::string calls;
  for (const int frames : {0, 2}) {
    object.Add<Component>().Start(
        Utility::CallAfterFrames(frames, [&calls, frames] { calls += std::to_string(frames); }));
  }
  EXPECT_EQ(calls, "0") << "no frames to wait for, and it calls at once";
  RunFrames();
  EXPECT_EQ(calls, "0");
  RunFrames();
  EXPECT_EQ(calls, "02");

  auto& animator = object.Add<Animator>();
  animator.Add("idle", 1);
  const Ref<Task> wait = object.Add<Component>().Start(Utility::WaitForAnimation(animator));
  Time::SetScale(0);
  // Two seconds outlast the one-second state, so a wait in real time would have ended here.
  RunSeconds(2);
  EXPECT_TRUE(wait) << "the wait for an animation ran in real time";
  Time::SetScale(1);
  // Game time reaches 0.9 s here and 1.1 s after the next run, on either side of the state's one
  // second.
  RunSeconds(0.9);
  EXPECT_TRUE(wait) << "the wait is shorter than its animation's state";
  RunSeconds(0.2);
  EXPECT_FALSE(wait);
}

TEST_F(UtilitiesTest, AMaskIsAllSetOnlyWithExactlyThoseBits) {
  EnumMask mask;
  // The argument is a count of bits: 3 sets bits 0 to 2, which is 7.
  mask.SetAll(3);
  EXPECT_TRUE(mask == 7 && mask.IsAllSet(3));
  mask.Set(31, true);
  // Bit numbers wrap at 32, so 32 reads bit 0, which is set. The extra bit 31 is what makes
  // IsAllSet(3) false.
  EXPECT_TRUE(mask.Get(31) && mask.Get(32) && !mask.IsAllSet(3));
  // Leaves bit 31 alone. Invert then changes the mask itself, to bits 0 to 30, and so the last
  // check holds.
  mask.Substract(7);
  EXPECT_EQ(mask.Invert(), 0x7FFFFFFF);
  EXPECT_TRUE(mask.IsAllSet(31));
}

TEST_F(UtilitiesTest, TheFrameCounterRoundsDown) {
  auto& label = AddLabel(Scenes::Root(), "", {}, {});
  label.Object().Add<FPS>()._fps = label;
  runtime->RunFrame(0.02);
  EXPECT_EQ(label.Text(), "50");
  // The rate comes out a hair under 60 in floating point and is cut to 59, not rounded. It is also
  // this frame's own rate, not an average with the 50 before it.
  runtime->RunFrame(1.0 / 60);
  EXPECT_EQ(label.Text(), "59");
}

// The simulated build runs as Android, so an object marked for iOS alone goes off and one marked
// for Android stays on.
TEST_F(UtilitiesTest, AnObjectForAnotherPlatformSwitchesItselfOff) {
  EXPECT_FALSE(Build([](GameObject& object) { object.Add<ActivateOnBuildTarget>().iOS = true; }).Active());
  EXPECT_TRUE(Build([](GameObject& object) { object.Add<ActivateOnBuildTarget>().android = true; }).Active());
}

TEST_F(UtilitiesTest, AShuffleReachesEveryOrder) {
  std::set<std::string> orders;
  // Three letters have 6 orders. A fair shuffle misses a given one in 100 tries with a chance of
  // (5/6)^100, about 1 in 80 million, so the test does not fail by luck.
  for (int i = 0; i < 100; ++i) {
    std::string letters = "abc";
    orders.insert(Utility::Shuffle(letters));
  }
  EXPECT_EQ(orders.size(), 6u);
}

TEST_F(UtilitiesTest, ACanvasFillsItsCamerasWorldRectangle) {
  auto& camera = AddCamera(Scenes::Root());
  // Off the origin, so that a rectangle which ignored the camera's position would not match. The
  // top edge at 6 is the camera's 1 plus a half-height of 5.
  camera.Object().SetAt({3, 1});
  const Rect seen = Utility::CameraWorldRect(camera), canvas = Utility::ToWorldRect(AddCanvas(Scenes::Root()));
  EXPECT_NEAR(seen.max.y, 6, 1e-4);
  EXPECT_LT(glm::distance(seen.min, canvas.min) + glm::distance(seen.max, canvas.max), 1e-4);
}

TEST_F(UtilitiesTest, ACanvasCanBeHandedToTheMainCamera) {
  auto& canvas = *AddCanvas(Scenes::Root(), &AddCamera(Scenes::Root())).Get<Canvas>();
  Camera& main = AddCamera(Scenes::Root());
  canvas.Object().Add<CanvasSetMainCamera>()._canvas = canvas;
  // Adding the component changes nothing yet; the camera is handed over once frames run.
  EXPECT_NE(canvas.WorldCamera(), &main);
  RunFrames();
  EXPECT_EQ(canvas.WorldCamera(), &main);
}

TEST_F(UtilitiesTest, AClickOpensOnlyAWebLinkThatItHits) {
  std::vector<std::string> opened;
  // Set before the relaunch, so that the new run starts with this hook in place.
  settings.openUrl = [&](const std::string& url) { opened.push_back(url); };
  Relaunch();
  const char* text = "<link=https://example.org/>a web link</link>\nplain text\n<link=file:///etc>a local one</link>";
  AddLabel(AddCanvas(Scenes::Root()), text, {.size = {900, 900}}, {.size = 80, .rich = true})
      .Object()
      .Add<HyperLinkPointer>();

  // The taps land on the web link, to the right of it on the same line, on the plain line and on
  // the local link. Only the first may open anything.
  for (const Vec2 offset : {Vec2{0, 100}, Vec2{400, 100}, Vec2{0, 0}, Vec2{0, -100}}) {
    InputFeed::FingerDown(0, Screen::Bounds().Center() + offset);
    InputFeed::FingerUp(0);
    RunFrames(2);
  }
  EXPECT_TRUE(Utility::IsOverGUI());
  EXPECT_THAT(opened, testing::ElementsAre("https://example.org/"));
  EXPECT_TRUE(Logged("Refused 'file:///etc'"));
}

}  // namespace
}  // namespace Orvane
