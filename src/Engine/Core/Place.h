// Where an object sits within its parent.
#pragma once

#include "Engine/Core/Math.h"

// The part of the parent's rectangle that an object hangs from, in fractions. Where `min` and `max` differ, the
// object stretches with its parent.
using Anchor = Rect;

namespace Anchors {
constexpr Anchor At(float x, float y) { return {{x, y}, {x, y}}; }

inline constexpr Anchor kCenter = At(0.5f, 0.5f);
inline constexpr Anchor kTop = At(0.5f, 1), kBottom = At(0.5f, 0), kLeft = At(0, 0.5f), kRight = At(1, 0.5f);
inline constexpr Anchor kTopLeft = At(0, 1), kTopRight = At(1, 1), kBottomLeft = At(0, 0), kBottomRight = At(1, 0);
inline constexpr Anchor kFill = kUnitRect;
inline constexpr Anchor kTopEdge{{0, 1}, {1, 1}}, kBottomEdge{{0, 0}, {1, 0}};
}  // namespace Anchors

// Under a parent with no size, as most objects in the world are, `at` is simply the local position.
struct Place {
  Vec2 at{};    // from the anchor to the pivot
  Vec2 size{};  // on top of what a stretching anchor spans
  Anchor anchor = Anchors::kCenter;
  Vec2 pivot{0.5f, 0.5f};  // the point of its own rectangle that the object stands on, turns and grows about
  float rotation = 0;
  Vec2 scale{1, 1};

  bool operator==(const Place&) const = default;
};

inline constexpr Place kFillParent{.anchor = Anchors::kFill};

// What animation adds to an object's place. Scripts and layout own the place and animators own the pose, so the
// two never fight.
struct Pose {
  Vec2 offset{};
  float turn = 0;
  Vec2 scale{1, 1};
  float opacity = 1;

  bool operator==(const Pose&) const = default;
};
