/*
 * Builds Box2D shapes from an outline and answers geometric questions about them. The constructor
 * thins out the points and hands them to the builder for the outline's kind, which fills pieces_;
 * the queries then read that list without changing it. Overlaps and Crossed try pairs of pieces
 * through AnyPair. A shape left with no pieces still works: it meets nothing, and its bounds
 * shrink to a single point.
 */
#include "Engine/Physics/SolverShape.h"

#include <box2d/b2_distance.h>
#include <box2d/b2_time_of_impact.h>

namespace Engine {

namespace {

constexpr float kSmallestArea = b2_linearSlop * b2_linearSlop;

// Box2D asserts on points that all but coincide.
std::vector<b2Vec2> DistinctPoints(const Outline& outline) {
  const auto apart = [](b2Vec2 a, b2Vec2 b) { return b2Distance(a, b) > b2_linearSlop; };
  std::vector<b2Vec2> points;
  for (const Vec2 point : outline.points) {
    // Compared with the last point kept, not with the one before it in the outline, so a run of
    // tiny steps still yields a point once it has gone far enough.
    if (points.empty() || apart(points.back(), ToSolver(point))) points.push_back(ToSolver(point));
  }
  // An open line may end where it began. In the other kinds the last point joins the first, so
  // those two must be apart as well.
  if (outline.kind == Outline::Kind::OpenLine) return points;
  while (points.size() > 1 && !apart(points.back(), points.front())) points.pop_back();
  return points;
}

float Area(const std::vector<b2Vec2>& corners) {
  float twice = 0;
  for (std::size_t i = 2; i < corners.size(); ++i) {
    twice += b2Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  }
  return std::abs(twice) / 2;
}

// The frame is the end of the way: with a travel of 3 to the right and a frame at x = 10, the
// sweep runs from 7 to 10. Both angles are the final one, so a turn made on the way is not seen.
b2Sweep SweepTo(const b2Transform& frame, Vec2 travel) {
  const float angle = frame.q.GetAngle();
  return {.localCenter = b2Vec2_zero, .c0 = frame.p - ToSolver(travel), .c = frame.p, .a0 = angle, .a = angle};
}

}  // namespace

SolverShape::SolverShape(const Outline& outline) {
  std::vector<b2Vec2> points = DistinctPoints(outline);
  if (outline.kind == Outline::Kind::Circle) {
    AddCircle(outline.points.front(), outline.radius);
  } else if (outline.kind == Outline::Kind::Polygon) {
    AddPolygon(points);
  } else {
    // Only one-sided edges are smooth at their joints, so a wall is two faces back to back.
    const bool closed = outline.kind == Outline::Kind::ClosedLine;
    AddWallFace(points, closed);
    std::ranges::reverse(points);
    AddWallFace(points, closed);
  }
}

void SolverShape::AddCircle(Vec2 center, float radius) {
  if (radius < b2_linearSlop) return;
  auto circle = std::make_unique<b2CircleShape>();
  circle->m_p = ToSolver(center);
  circle->m_radius = radius;
  pieces_.push_back(std::move(circle));
}

// One with more corners than Box2D takes becomes a fan about its first.
void SolverShape::AddPolygon(const std::vector<b2Vec2>& corners) {
  // Neighbouring slices share a corner, so no gap is left. With a limit of 8 and 10 corners, the
  // first slice is corners 1 to 7 and 0, the second 7, 8, 9 and 0. Set takes the convex hull of
  // its points, so the outline must be convex.
  for (std::size_t first = 1; first + 1 < corners.size(); first += b2_maxPolygonVertices - 2) {
    const std::size_t end = std::min(first + b2_maxPolygonVertices - 1, corners.size());
    std::vector<b2Vec2> slice(corners.begin() + first, corners.begin() + end);
    slice.push_back(corners.front());
    if (Area(slice) < kSmallestArea) continue;

    auto polygon = std::make_unique<b2PolygonShape>();
    polygon->Set(slice.data(), std::ssize(slice));
    pieces_.push_back(std::move(polygon));
  }
}

// At an open end the neighbour is the edge itself, folded back, which makes the tip solid.
void SolverShape::AddWallFace(const std::vector<b2Vec2>& points, bool closed) {
  const int count = std::ssize(points);
  if (count < 2) return;
  const auto at = [&](int i) {
    if (closed) return points[(i + count) % count];
    return points[i < count ? std::abs(i) : count - 2];
  };
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    auto edge = std::make_unique<b2EdgeShape>();
    edge->SetOneSided(at(i - 1), at(i), at(i + 1), at(i + 2));
    pieces_.push_back(std::move(edge));
  }
}

b2AABB SolverShape::Bounds(const b2Transform& frame) const {
  b2AABB bounds{frame.p, frame.p};
  for (const auto& piece : pieces_) {
    b2AABB box;
    piece->ComputeAABB(&box, frame, 0);
    // The first box replaces the starting point, as the pieces may lie well away from the frame's
    // origin.
    bounds.Combine(piece == pieces_.front() ? box : bounds, box);
  }
  return bounds;
}

template <class Test>
bool SolverShape::AnyPair(const SolverShape& other, Test test) const {
  return std::ranges::any_of(pieces_, [&](const auto& mine) {
    return std::ranges::any_of(other.pieces_, [&](const auto& theirs) { return test(mine.get(), theirs.get()); });
  });
}

bool SolverShape::Overlaps(const b2Transform& frame, const SolverShape& other, const b2Transform& otherFrame) const {
  return AnyPair(other, [&](const b2Shape* mine, const b2Shape* theirs) {
    return b2TestOverlap(mine, 0, theirs, 0, frame, otherFrame);
  });
}

bool SolverShape::Crossed(const b2Transform& frame, Vec2 travel, const SolverShape& other,
                          const b2Transform& otherFrame) const {
  b2TOIInput input{.sweepA = SweepTo(frame, travel), .sweepB = SweepTo(otherFrame, {}), .tMax = 1};
  return AnyPair(other, [&](const b2Shape* mine, const b2Shape* theirs) {
    input.proxyA.Set(mine, 0);
    input.proxyB.Set(theirs, 0);
    b2TOIOutput output;
    b2TimeOfImpact(&output, &input);
    // Overlapped means that the two met already at the start of the way. A separated or failed
    // result counts as no crossing.
    return output.state == b2TOIOutput::e_touching || output.state == b2TOIOutput::e_overlapped;
  });
}

std::optional<float> SolverShape::Raycast(Vec2 from, Vec2 to) const {
  const b2Transform identity(b2Vec2_zero, b2Rot(0));
  std::optional<float> nearest;
  for (const auto& piece : pieces_) {
    if (piece->TestPoint(identity, ToSolver(from))) return 0;
    // The ray is cut at the nearest hit so far, so a later hit cannot be farther and needs no
    // comparison. Both ends are in the shape's own frame.
    const b2RayCastInput ray{ToSolver(from), ToSolver(to), nearest.value_or(1)};
    b2RayCastOutput hit;
    if (from != to && piece->RayCast(&hit, ray, identity, 0)) nearest = hit.fraction;
  }
  return nearest;
}

}  // namespace Engine
