#include "_Game/Games/7_Comba/SkippingRope.h"

#include "Engine/Graphics/Ribbon.h"
#include "_Game/Scripts/Tools/Palette.h"

namespace Comba {
namespace {

// In the hero's own pixels, from the ground.
constexpr float kLowest = -32, kHighest = 590;
// Between hands that are closer than this it bulges out, so as to clear Fenn's ears.
constexpr float kHalfWidth = 250, kSlackBulge = 0.8f, kOverheadBulge = 2;
constexpr float kOutline = 28, kCore = 15;

// It is a ribbon textured across by the middle of a dot, which softens its edges, with a dot at each end.
constexpr int kStripes = 17, kSegmentsPerStripe = 4, kSegments = kStripes * kSegmentsPerStripe;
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
  std::vector<Vec2> points;
  for (int segment = 0; segment <= kSegments; ++segment) {
    points.push_back(PointAt(static_cast<float>(segment) / kSegments, left, right));
  }
  const auto stripe = [](std::size_t segment) { return segment / kSegmentsPerStripe % 2 ? kWhite : Palette::kRed; };
  const auto ink = [](std::size_t) { return Palette::kInk; };
  const auto draw = [&](float width, const auto& colorOf) {
    painter.DrawMesh(kDot, kUnitsPerPixel, Ribbon(points, width, colorOf));
    for (const std::size_t end : {std::size_t{0}, points.size() - 1}) {
      const Color color = colorOf(std::min(end, points.size() - 2));
      painter.DrawSprite(kDot, {Rect::Around(points[end], Vec2(width)), color, kUnitsPerPixel});
    }
  };
  draw(kOutline, ink);
  draw(kCore, stripe);
}

void SkippingRope::ListArt(const ArtRequest& request) const { request(kDot, kUnitsPerPixel); }

}  // namespace Comba
