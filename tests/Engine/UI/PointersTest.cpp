/*
 * Plays finger events into the input feed and compares the presses, releases and clicks that
 * buttons report, in order. Events wait in the feed until a frame runs, so a test can place
 * several fingers, or a whole tap, within one frame. The calls pile up in one shared list, which
 * the tests empty between stages.
 */
#include "Engine/UI/Pointers.h"

#include "Engine/UI/Button.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/GridLayout.h"
#include "Engine/UI/ScrollView.h"
#include "Support/EngineTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Fingers : EngineTest {
  static constexpr Vec2 kCenter{540, 960};

  Button& AddButton(GameObject& parent, const std::string& name, Vec2 at = {}) {
    auto& button = parent.AddChild(name, {.at = at, .size = {200, 200}}).Add<Button>();
    // The name is captured by copy, since the reference may be gone when the button calls back.
    button.onPress.Add(*this, [=, this] { calls.push_back(name + " press"); });
    button.onRelease.Add(*this, [=, this] { calls.push_back(name + " release"); });
    button.onClick.Add(*this, [=, this] { calls.push_back(name + " click"); });
    return button;
  }

  std::vector<std::string> CallsOfTap(Vec2 point) {
    // Down and up both arrive before the next frame, the shortest tap there can be.
    InputFeed::FingerDown(9, point);
    InputFeed::FingerUp(9);
    RunFrames(2);
    return std::exchange(calls, {});
  }

  GameObject& canvas = AddCanvas(Scenes::Root());
  std::vector<std::string> calls;
};

TEST_F(Fingers, TwoFingersWorkTwoButtonsWhileAThirdRests) {
  AddButton(canvas, "low", {0, -400});
  // The half turn takes this button from 400 below the centre to 400 above it.
  AddButton(canvas.AddChild("Turned", {.rotation = 180}), "high", {0, -400});

  InputFeed::FingerDown(7, kCenter);
  InputFeed::FingerDown(1, kCenter - Vec2{0, 400});
  InputFeed::FingerDown(2, kCenter + Vec2{0, 400});
  RunFrames();
  EXPECT_THAT(calls, ElementsAre("low press", "high press"));

  calls.clear();
  // Finger 1 slides off its button before lifting, so it gets a release but no click. Finger 2
  // lifts where it went down and clicks.
  InputFeed::FingerMove(1, kCenter);
  InputFeed::FingerUp(1);
  InputFeed::FingerUp(2);
  RunFrames();
  EXPECT_THAT(calls, ElementsAre("low release", "high release", "high click"));
}

TEST_F(Fingers, ATapWithinOneFrameCountsUnlessSomethingBarsIt) {
  auto& button = AddButton(canvas, "a");
  EXPECT_THAT(CallsOfTap(kCenter), ElementsAre("a press", "a release", "a click"));

  Pointers::SetEnabled(false);
  EXPECT_THAT(CallsOfTap(kCenter), IsEmpty());
  // Exempts this button from the switch just turned off, so the tap gives all three calls again.
  button.alwaysLive = true;
  EXPECT_EQ(CallsOfTap(kCenter).size(), 3);

  Pointers::SetEnabled(true);
  // A target on another canvas over the button takes the tap, though it reports nothing itself.
  AddCanvas(Scenes::Root(), nullptr, 1).Add<PointerTarget>();
  EXPECT_THAT(CallsOfTap(kCenter), IsEmpty());
}

TEST_F(Fingers, LeavingTheAppReleasesAButtonWithoutClickingIt) {
  AddButton(canvas, "a");
  InputFeed::FingerDown(1, kCenter);
  RunFrames();
  // The finger never lifts; going to the background ends its press.
  runtime->SetInBackground(true);
  runtime->SetInBackground(false);
  RunFrames();
  EXPECT_THAT(calls, ElementsAre("a press", "a release"));
}

TEST_F(Fingers, ADragScrollsTheListInsteadOfClickingAndGlidesToItsEnd) {
  auto& view = AddScrollView(canvas, {.size = {200, 600}});
  view.Content().Add<GridLayout>(GridDef{.cell = {200, 200}, .columns = 1});
  for (const char* name : {"0", "1", "2", "3", "4"}) AddButton(view.Content(), name);
  RunFrames();
  // Row "3" lies here, 400 below the centre, but the view reaches just 300 down.
  EXPECT_THAT(CallsOfTap(kCenter - Vec2{0, 400}), IsEmpty()) << "clipped away";

  InputFeed::FingerDown(1, kCenter);
  for (int i = 1; i <= 5; ++i) {
    RunFrames();
    // Moves 200 in all, half of what the list can scroll, so the rest must come from gliding.
    InputFeed::FingerMove(1, kCenter + Vec2{0, 40 * i});
  }
  InputFeed::FingerUp(1);
  RunSeconds(2);
  EXPECT_THAT(std::exchange(calls, {}), ElementsAre("1 press", "1 release"));
  // Five rows of 200 in a view of 600 leave 1000 - 600 = 400 to scroll, which brings row "3" to
  // the centre.
  EXPECT_NEAR(view.Offset(), 400, 1);
  EXPECT_EQ(CallsOfTap(kCenter).back(), "3 click");
}

}  // namespace
