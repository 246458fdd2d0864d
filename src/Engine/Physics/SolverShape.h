// An outline cut into the convex pieces that Box2D works with. Whatever is too small for the solver is left out.
// Private to the engine.
#pragma once

#include <box2d/box2d.h>

#include <memory>
#include <optional>
#include <vector>

#include "Engine/Physics/Outline.h"

namespace Engine {

inline b2Vec2 ToSolver(Vec2 v) { return {v.x, v.y}; }
inline Vec2 FromSolver(b2Vec2 v) { return {v.x, v.y}; }

class SolverShape {
 public:
  SolverShape() = default;
  explicit SolverShape(const Outline& outline);

  const std::vector<std::unique_ptr<b2Shape>>& Pieces() const { return pieces_; }
  b2AABB Bounds(const b2Transform& frame) const;

  bool Overlaps(const b2Transform& frame, const SolverShape& other, const b2Transform& otherFrame) const;
  // Whether this shape met the other on the straight way by which it came to `frame`.
  bool Crossed(const b2Transform& frame, Vec2 travel, const SolverShape& other, const b2Transform& otherFrame) const;

  // The fraction of the way at which the shape is first met.
  std::optional<float> Raycast(Vec2 from, Vec2 to) const;

 private:
  void AddCircle(Vec2 center, float radius);
  void AddPolygon(const std::vector<b2Vec2>& corners);
  void AddWallFace(const std::vector<b2Vec2>& points, bool closed);

  template <class Test>
  bool AnyPair(const SolverShape& other, Test test) const;

  std::vector<std::unique_ptr<b2Shape>> pieces_;
};

}  // namespace Engine
