#include "_Game/Games/7_Comba/SkippingRope.h"

#include "Engine/Graphics/Painter.h"
#include "_Game/Scripts/Tools/Palette.h"

namespace Comba {
namespace {

// In the hero's own pixels, from the ground.
constexpr float kLowest = -32, kHighest = 590;
// Between hands that are closer than this it bulges out, so as to clear Fenn's ears.
constexpr float kHalfWidth = 250, kSlackBulge = 0.8f, kOverheadBulge = 2;
constexpr float kOutline = 28, kCore = 15;

// It is a row of overlapping dots, which keeps its thickness whatever its curve.
constexpr int kDots = 170, kDotsPerStripe = 10;
constexpr const char* kDot = "fx/dot";
constexpr float kUnitsPerPixel = kOutline / 96;

}  // namespace

Vec2 SkippingRope::PointAt(float share, Vec2 left, Vec2 right) const {
  const Vec2 arc = Direction(180 * share);
  const float raised = (1 - Direction(turn).x) / 2;
  const Vec2 between = glm::mix(left, right, (1 - arc.x) / 2);
  const float bulge =
      std::max(kHalfWidth - (right.x - left.x) / 2, 0.f) * glm::mix(kSlackBulge, kOverheadBulge, raised);
  return {between.x - arc.x * arc.y * bulge, glm::mix(between.y, glm::mix(kLowest, kHighest, raised), arc.y)};
}

void SkippingRope::Draw(Painter& painter) const {
  if (inFront != (turn > 180 && turn < 360)) return;
  const Transform fromWorld = Object().ToWorld().Inverse();
  const Vec2 left = fromWorld.Point(leftEnd->ToWorld().origin), right = fromWorld.Point(rightEnd->ToWorld().origin);
  const auto drawDot = [&](int dot, float width, Color color) {
    const Vec2 point = PointAt(static_cast<float>(dot) / kDots, left, right);
    painter.DrawSprite(kDot, {Rect::Around(point, Vec2(width)), color, kUnitsPerPixel});
  };
  for (int dot = 0; dot <= kDots; ++dot) drawDot(dot, kOutline, Palette::kInk);
  for (int dot = 0; dot <= kDots; ++dot) drawDot(dot, kCore, dot / kDotsPerStripe % 2 ? kWhite : Palette::kRed);
}

void SkippingRope::ListArt(const ArtRequest& request) const { request(kDot, kUnitsPerPixel); }

}  // namespace Comba
