// The middle of a road, from which its picture, its triggers, its checkpoints and its scenery all follow.
#pragma once

#include <vector>

#include "Engine/Core/Place.h"

namespace Chapas {

// A stretch of road that bends evenly, to the left for a positive turn. In pixels and degrees.
struct Leg {
  float length, turn = 0;
};

// It sets off upwards from the origin.
class CentreLine {
 public:
  explicit CentreLine(const std::vector<Leg>& legs);

  float Length() const { return (points_.size() - 1) * kStride; }

  // That far along and that far to the right, turned so that up is onwards.
  Place At(float along, float right = 0) const;

  float DistanceTo(Vec2 point) const;
  Rect Bounds() const;

 private:
  static constexpr float kStride = 10;

  struct Point {
    Vec2 at;
    float turn;
  };

  std::vector<Point> points_;
};

}  // namespace Chapas
