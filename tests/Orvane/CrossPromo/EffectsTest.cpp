/*
 * Runs the decorative UI effects for set times and compares the object's rotation, scale and
 * texture offset with the expected values, then checks how far a finger must slide on a dense
 * screen before a scroll view moves. One ornament carries the three effects together, which shows
 * that they don't disturb one another.
 */
#include "Engine/Core/Time.h"
#include "Engine/Host/Device.h"
#include "Engine/UI/Canvas.h"
#include "Engine/UI/ScrollView.h"
#include "Orvane/CrossPromo/AdaptingEventSystemDragThreshold.h"
#include "Orvane/CrossPromo/ButtonCloudsEffect.h"
#include "Orvane/CrossPromo/LocalRotateUI.h"
#include "Orvane/CrossPromo/LocalZoomEffectUI.h"
#include "Support/EngineTest.h"

namespace Orvane::CrossPromo {
namespace {

using PromoEffects = EngineTest;

// An image that turns, pulses and drifts.
GameObject& AddOrnament() {
  GameObject& object = Scenes::Root().AddChild("Ornament");
  object.Add<Image>();
  object.Add<LocalRotateUI>();
  object.Add<LocalZoomEffectUI>();
  object.Add<ButtonCloudsEffect>();
  return object;
}

TEST_F(PromoEffects, TurnSwellAndDriftAtTheirPace) {
  GameObject& object = AddOrnament();
  const auto& image = *object.Get<Image>();
  RunSeconds(1.25);
  // Over 1.25 seconds this fits a steady turn of -200 degrees a second, and the drift below one of
  // 0.02 a second.
  EXPECT_NEAR(object.LocalRotation(), -250, 0.1);
  EXPECT_NEAR(object.LocalScale().x, 1.5, 0.001);
  EXPECT_NEAR(image.textureRect.min.x, 0.025, 0.0005);
  EXPECT_FLOAT_EQ(image.textureRect.Size().x, 2);
}

// They all run on game time: the turn and the pulse on the frame's, the drift on the physics steps'.
TEST_F(PromoEffects, NothingMovesWhileTheTimeScaleIsZero) {
  GameObject& object = AddOrnament();
  const auto& image = *object.Get<Image>();
  RunSeconds(0.25);
  // Taken after the effects have begun to move, so a reset to the start would fail as well.
  const float turned = object.LocalRotation(), scale = object.LocalScale().x, drift = image.textureRect.min.x;
  Time::SetScale(0);
  RunSeconds(0.5);
  EXPECT_FLOAT_EQ(object.LocalRotation(), turned) << "the turn";
  EXPECT_FLOAT_EQ(object.LocalScale().x, scale) << "the pulse";
  EXPECT_FLOAT_EQ(image.textureRect.min.x, drift) << "the drift";
}

TEST_F(PromoEffects, ADenseScreenNeedsALongerSlideToDrag) {
  Device::Current().dotsPerInch = 420;
  Build([](GameObject& object) {
    object.Add<EventSystem>();
    object.Add<AdaptingEventSystemDragThreshold>().Reset();
  });
  auto& view = AddScrollView(AddCanvas(Scenes::Root()), kFillParent);
  // Far taller than the view, so there is something to scroll.
  view.Content().SetSize({1000, 5000});

  InputFeed::FingerDown(1, {500, 500});
  RunFrames();
  // The finger stays down and both slides are measured from where it landed, so the second is 34.1
  // in total. The threshold at this density lies between the two.
  for (const auto& [slide, drags] : {std::pair{33.9f, false}, {34.1f, true}}) {
    InputFeed::FingerMove(1, {500, 500 + slide});
    RunFrames();
    EXPECT_EQ(view.Offset() != 0, drags);
  }
}

}  // namespace
}  // namespace Orvane::CrossPromo
