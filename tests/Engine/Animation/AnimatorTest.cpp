/*
 * Runs an animator through triggers, loops, transitions and a change of skin. The fixture gives
 * one object four states and starts in "idle", which counts a blink in each pass. "jump" goes back
 * there by itself, while "leave" switches off its own object, so the tests can see from outside
 * that it was reached.
 */
#include "Engine/Animation/Animator.h"

#include "Engine/Animation/Skeleton.h"
#include "Support/EngineTest.h"

namespace {

struct Animators : EngineTest {
  Animators() {
    Build([this](GameObject& built) {
      object = built;
      animator = built.Add<Animator>();
      animator->Add("idle", 1).Loop().At(0.5f, [this] { ++blinks; });
      animator->Add("jump", 0.5f).Move(built, {{0, {0, 0}}, {0.5f, {0, 10}, Ease::Linear}}).Blend(0).Then("idle");
      animator->Add("run", 1).Loop();
      animator->Add("leave", 0.1f).At(0.1f, [this] { object->SetActive(false); }).Then("run");
    });
  }

  Ref<GameObject> object;
  Ref<Animator> animator;
  int blinks = 0;
};

TEST_F(Animators, ATriggeredStateMovesThePoseAndThenGivesItBack) {
  animator->SetTrigger("jump");
  RunSeconds(0.25);
  // Halfway through a linear rise to 10 in half a second. The movement shows in the world but not
  // in Position, which the pose leaves alone.
  EXPECT_NEAR(object->ToWorld().origin.y, 5, 1e-3);
  EXPECT_EQ(object->Position(), Vec2());
  RunSeconds(0.5);
  EXPECT_TRUE(animator->IsIn("idle"));
  EXPECT_EQ(object->GetPose(), Pose{});
}

TEST_F(Animators, CallsAreMadeOncePerPassHoweverLongTheFrames) {
  animator->speed = 10;
  // Four quarter seconds at speed 10 are ten passes of "idle", two and a half a frame, so some
  // frames must make several calls.
  for (int i = 0; i < 4; ++i) runtime->RunFrame(0.25);
  EXPECT_EQ(blinks, 10);
}

TEST_F(Animators, ATriggerWaitsForItsTransitionButNotThroughAReactivation) {
  animator->AddTransition({.from = "idle", .to = "run", .when = [](const Animator& a) { return a.Bool("fast"); }});
  animator->AddTransition({.from = "run", .to = "leave", .trigger = "go"});
  // No transition out of "idle" takes "go", so it is kept until "fast" has led to "run", and there
  // it leads on to "leave".
  animator->SetTrigger("go");
  RunFrames(3);
  EXPECT_TRUE(animator->IsIn("idle"));

  animator->SetBool("fast", true);
  RunSeconds(0.5);
  EXPECT_FALSE(object->Active());

  // Set while the object is inactive. If it outlived the reactivation, "run" would lead to "leave"
  // again and switch the object off.
  animator->SetTrigger("go");
  object->SetActive(true);
  RunSeconds(0.5);
  EXPECT_TRUE(object->Active() && animator->IsIn("run"));
}

TEST_F(Animators, ASkinBringsItsOwnPicturesAndJoints) {
  auto& skeleton =
      object->Add<Skeleton>(std::vector<Skeleton::Skin>{{"A", "characters/rook"}, {"B", "characters/fenn"}});
  auto& arm = skeleton.AddPart(skeleton.AddBone(*object, "body"), "arm-left");
  const Vec2 shoulder = arm.Position();

  skeleton.SetSkin("B");
  EXPECT_EQ(arm.Child(0).Get<Image>()->sprite.Name(), "characters/fenn#arm-left");
  EXPECT_NE(arm.Position(), shoulder);
  EXPECT_EQ(arm.Child(0).Position(), Vec2(0, 250)) << "the sheet stays where it was";
}

}  // namespace
