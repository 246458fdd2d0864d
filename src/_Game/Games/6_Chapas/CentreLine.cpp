/*
 * Turns a list of legs into points 10 pixels apart, each with its heading, and answers every query
 * from those points.
 */
#include "_Game/Games/6_Chapas/CentreLine.h"

namespace Chapas {

// Each leg is rounded to whole strides that share its bend: 500 pixels turning by -45 give 50
// strides of -0.9 degrees. A stride heads along the middle of its own turn, which keeps the curve
// even.
CentreLine::CentreLine(const std::vector<Leg>& legs) : points_{{}} {
  for (const Leg& leg : legs) {
    const int strides = std::lround(leg.length / kStride);
    const float turn = leg.turn / strides;
    for (int i = 0; i < strides; ++i) {
      const Point last = points_.back();
      points_.push_back({last.at + Direction(90 + last.turn + turn / 2) * kStride, last.turn + turn});
    }
  }
}

// Snaps to the nearest point, so 1234 along uses point 123. Values before the start or past the
// end are clamped to it.
Place CentreLine::At(float along, float right) const {
  const Point& point = points_[std::lround(std::clamp(along, 0.f, Length()) / kStride)];
  return {.at = point.at + Direction(point.turn) * right, .rotation = point.turn};
}

float CentreLine::DistanceTo(Vec2 point) const {
  float nearest = glm::length(point);
  for (const Point& each : points_) nearest = std::min(nearest, glm::distance(each.at, point));
  return nearest;
}

// Covers the middle line only; the road's width is not included.
Rect CentreLine::Bounds() const {
  Rect bounds;
  for (const Point& point : points_) bounds = {glm::min(bounds.min, point.at), glm::max(bounds.max, point.at)};
  return bounds;
}

}  // namespace Chapas
