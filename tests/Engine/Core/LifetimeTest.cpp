/*
 * Checks the order in which the engine calls components, loads scenes, raises events, counts steps
 * and places anchored children. Recorder writes down its calls under its object's name, so one
 * list shows the order across objects. Script runs whatever a test puts into its step or frame.
 */
#include "Engine/Core/Time.h"
#include "Support/EngineTest.h"

namespace {

using testing::ElementsAre;
using Lifetime = EngineTest;

struct Recorder : Component {
  // Holds the caller's list by reference, so the list must outlive the component, including its
  // last calls to disable and destroy.
  explicit Recorder(std::vector<std::string>& calls) : calls(calls) {}
  void Note(const char* call) { calls.push_back(Object().name + " " + call); }

  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnFirstFrame() override { Note("first"); }
  void OnLateFrame() override { Note("late"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  std::vector<std::string>& calls;
};

struct Script : Component {
  std::function<void()> step = [] {}, frame = [] {};
  void OnStep() override { step(); }
  void OnFrame() override { frame(); }
};

TEST_F(Lifetime, ComponentsAreCreatedWhenFirstActiveAndDestroyedAtTheEndOfTheFrame) {
  std::vector<std::string> calls;
  Ref<GameObject> root = Build([&](GameObject& object) {
    object.AddChild("a").Add<Recorder>(calls);
    // Switched off before the build is over, "b" is never active. It therefore gets no create, and
    // no destroy either.
    object.AddChild("b").Add<Recorder>(calls).Object().SetActive(false);
    EXPECT_TRUE(calls.empty());
  });
  // Only marks the object: the reference still holds, and "a" still has its first and late calls
  // in the frame that ends with its destruction.
  root->Destroy();
  EXPECT_TRUE(root);
  RunFrames();
  EXPECT_FALSE(root);
  EXPECT_THAT(calls, ElementsAre("a create", "a enable", "a first", "a late", "a disable", "a destroy"));
}

TEST_F(Lifetime, AComponentMadeInMidFrameHasItsFirstFrameBeforeAnyOtherCall) {
  std::vector<std::string> calls;
  // Adds another child in every frame, so the test runs just one.
  Scenes::Root().Add<Script>().frame = [&] { Scenes::Root().AddChild("new").Add<Recorder>(calls); };
  RunFrames();
  EXPECT_THAT(calls, ElementsAre("new create", "new enable", "new first", "new late"));
  // Ends the runtime while `calls` is still alive, as the components it destroys write into that
  // list.
  runtime.reset();
}

TEST_F(Lifetime, OnlyPersistentObjectsSurviveASceneLoad) {
  Scenes::Register({"Levels/Next", [](GameObject& root) { root.AddChild("Fresh"); }});
  Ref<GameObject> kept = Scenes::Root().AddChild("Kept"), lost = Scenes::Root().AddChild("Lost");
  kept->KeepAcrossScenes();

  // An unknown name is refused. "Next" is found although it was registered as "Levels/Next".
  EXPECT_FALSE(Scenes::Load("Nowhere"));
  EXPECT_TRUE(Scenes::Load("Next"));
  RunFrames();
  EXPECT_EQ(Scenes::ActiveName(), "Next");
  EXPECT_TRUE(kept && !lost && Scenes::FindByName("Fresh"));
}

TEST_F(Lifetime, SubscribersMayDieOrChangeTheListDuringARaise) {
  struct Owner : Referable {};
  Event<int> event;
  Owner late, removed;
  auto doomed = std::make_unique<Owner>();
  std::vector<std::string> calls;
  // Changes everything during the first raise. "doomed" stays silent as its owner is dead,
  // "removed" is still called in the raise under way, and "late" is first called in the next one.
  event.Add(*this, [&](int) {
    doomed.reset();
    event.Remove(*this);
    event.Remove(removed);
    event.Add(late, [&](int n) { calls.push_back(fmt::format("late {}", n)); });
  });
  event.Add(*doomed, [&](int) { calls.push_back("doomed"); });
  event.Add(removed, [&](int n) { calls.push_back(fmt::format("removed {}", n)); });

  event.Raise(1);
  event.Raise(2);
  EXPECT_THAT(calls, ElementsAre("removed 1", "late 2"));
}

TEST_F(Lifetime, StepsFollowGameTimeAndStartBeforeTheFramesTime) {
  int steps = 0;
  double lastStep = -1;
  auto& script = Scenes::Root().Add<Script>();
  script.step = [&] { ++steps, lastStep = Time::Now(); };
  script.frame = [&] { EXPECT_LT(lastStep, Time::Now()); };

  RunSeconds(1);
  // Steps are 0.02 s apart, so one second holds 50.
  EXPECT_EQ(steps, 50);
  Time::SetScale(0);
  RunSeconds(1);
  EXPECT_EQ(steps, 50);
  Time::SetScale(1);
  // Ten seconds in one frame add only 16 steps, about a third of a second of game time. Real time
  // counts them in full: 1 + 1 + 10.
  runtime->RunFrame(10);
  EXPECT_EQ(steps, 66);
  EXPECT_NEAR(Time::RealNow(), 12, 1e-6);
}

TEST_F(Lifetime, AnchoredChildrenFollowATurnedAndResizedParent) {
  auto& parent = Scenes::Root().AddChild("Parent", {.at = {10, 0}, .size = {100, 200}, .rotation = 180});
  // The parent's bottom edge is 100 below its middle and the bar 5 above that, at -95. The half
  // turn makes it 95.
  auto& bar = parent.AddChild("Bar", {.at = {0, 5}, .size = {-20, 10}, .anchor = Anchors::kBottomEdge});
  EXPECT_NEAR(bar.Position().y, 95, 1e-3);

  parent.SetSize({300, 400});
  EXPECT_EQ(bar.Size(), Vec2(280, 10));
  EXPECT_NEAR(bar.Position().y, 195, 1e-3);
  bar.SetPosition({0, 0});
  // The parent stands at x = 10, so the origin is 10 to its left, which in its turned axes is +10.
  EXPECT_NEAR(glm::distance(bar.LocalPosition(), Vec2(10, 0)), 0, 1e-3);
}

}  // namespace
