// The geometry of a collider, as plain numbers.
#pragma once

#include <vector>

#include "Engine/Core/Math.h"

struct Outline {
  enum class Kind { Circle, Polygon, OpenLine, ClosedLine };

  Kind kind = Kind::Polygon;
  std::vector<Vec2> points;  // a circle has one, its centre
  float radius = 0;

  // A circle stays round, and grows by the larger of the two scales.
  void Apply(const Transform& transform) {
    for (Vec2& point : points) point = transform.Point(point);
    const Vec2 scale = transform.Scale();
    radius *= std::max(scale.x, scale.y);
  }
};
