// Vectors, rectangles and the 2D transform, and counting that never wraps. Angles are degrees, counter-clockwise; y
// points up.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <glm/glm.hpp>
#include <limits>

using Vec2 = glm::vec2;

inline Vec2 Direction(float degrees) { return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))}; }
inline float AngleOf(Vec2 v) { return glm::degrees(std::atan2(v.y, v.x)); }
inline float Clamp01(float value) { return std::clamp(value, 0.f, 1.f); }

// a + b, held at the largest or smallest int instead of wrapping: a stored count stops there, as a tally of years of
// play might otherwise turn negative.
inline int SaturatingAdd(int a, int b) {
  const std::int64_t sum = std::int64_t{a} + b;
  return static_cast<int>(
      std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// The unit vector along `v`, or zero when `v` is too short to have a direction.
inline Vec2 Normalized(Vec2 v) {
  const float length = glm::length(v);
  return length > 1e-5f ? v / length : Vec2{};
}

struct Rect {
  Vec2 min{};
  Vec2 max{};

  static Rect Around(Vec2 center, Vec2 size) { return {center - size / 2.f, center + size / 2.f}; }

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) / 2.f; }
  bool Empty() const { return max.x <= min.x || max.y <= min.y; }
  bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
  bool Contains(const Rect& other) const { return Contains(other.min) && Contains(other.max); }
  Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }

  // (0, 0) is the bottom left corner and (1, 1) the top right.
  Vec2 PointAt(Vec2 fraction) const { return min + Size() * fraction; }
  Vec2 FractionOf(Vec2 point) const { return (point - min) / Size(); }
  Rect Part(const Rect& fractions) const { return {PointAt(fractions.min), PointAt(fractions.max)}; }

  bool operator==(const Rect&) const = default;
};

inline constexpr Rect kUnitRect{{0, 0}, {1, 1}};

// Takes points from one space to another: the axes and the origin of the first, as the second sees them.
struct Transform {
  Vec2 xAxis{1, 0};
  Vec2 yAxis{0, 1};
  Vec2 origin{};

  static Transform Of(Vec2 position, float rotation, Vec2 scale) {
    const Vec2 right = rotation == 0 ? Vec2{1, 0} : Direction(rotation);
    return {right * scale.x, Vec2{-right.y, right.x} * scale.y, position};
  }

  Vec2 Vector(Vec2 v) const { return xAxis * v.x + yAxis * v.y; }
  Vec2 Point(Vec2 p) const { return origin + Vector(p); }
  Vec2 Scale() const { return {glm::length(xAxis), glm::length(yAxis)}; }
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  // The upright box around a transformed rectangle.
  Rect Bounds(const Rect& rect) const {
    const Vec2 size = rect.Size();
    return Rect::Around(Point(rect.Center()), glm::abs(xAxis * size.x) + glm::abs(yAxis * size.y));
  }

  // A transform that flattens everything has no inverse; it gets one that sends every point to the origin.
  Transform Inverse() const {
    const float determinant = Determinant();
    const float k = determinant == 0 ? 0 : 1 / determinant;
    Transform inverse{Vec2{yAxis.y, -xAxis.y} * k, Vec2{-yAxis.x, xAxis.x} * k};
    inverse.origin = -inverse.Vector(origin);
    return inverse;
  }

  Transform operator*(const Transform& inner) const {
    return {Vector(inner.xAxis), Vector(inner.yAxis), Point(inner.origin)};
  }
  bool operator==(const Transform&) const = default;
};
