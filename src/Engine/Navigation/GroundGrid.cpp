#include "Engine/Navigation/GroundGrid.h"

#include <DetourNavMesh.h>

#include "Engine/Navigation/Plane.h"

namespace Engine {

namespace {

// The floor is flat, so any height will do that leaves room above it.
constexpr float kHeight = 4;

// In cells.
constexpr float kOutlineError = 0.9f;
constexpr int kLongestEdge = 30;
constexpr int kSmallestIsland = 16;
constexpr int kSmallestRegion = 400;

}  // namespace

// The extra cell makes up for what straightening the outlines may cut from an obstacle.
GroundGrid::GroundGrid(const Rect& bounds, float cellSize, float agentRadius) : clearance_(agentRadius + cellSize) {
  hasFloor_ = LayFloor({bounds.min + agentRadius, bounds.max - agentRadius}, cellSize);
}

// One slab just below height 0.
bool GroundGrid::LayFloor(const Rect& floor, float cellSize) {
  const glm::ivec2 size(floor.Size() / cellSize);
  if (size.x <= 0 || size.y <= 0) return false;

  rcHeightfield field;
  const NavPoint low = OnFloor(floor.min, -1), high = OnFloor(floor.max, kHeight);
  if (!rcCreateHeightfield(&context_, field, size.x, size.y, low.data(), high.data(), cellSize, 1)) return false;
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) rcAddSpan(&context_, field, x, y, 0, 1, RC_WALKABLE_AREA, 0);
  }
  return rcBuildCompactHeightfield(&context_, 1, 0, field, cells_);
}

// Grown here rather than by Recast's erosion, which would never see a wall thinner than a cell.
void GroundGrid::Block(const Outline& obstacle) {
  if (!hasFloor_) return;
  const auto& points = obstacle.points;
  for (const Vec2 point : points) BlockDisc(point, obstacle.radius + clearance_);
  if (obstacle.kind == Outline::Kind::Polygon) BlockPolygon(points);

  for (std::size_t i = obstacle.kind == Outline::Kind::OpenLine ? 1 : 0; i < points.size(); ++i) {
    const Vec2 from = points[(i + points.size() - 1) % points.size()], to = points[i];
    const Vec2 along = Normalized(to - from);
    const Vec2 side = Vec2{-along.y, along.x} * clearance_;
    BlockPolygon({from - side, to - side, to + side, from + side});
  }
}

void GroundGrid::BlockDisc(Vec2 center, float radius) {
  rcMarkCylinderArea(&context_, OnFloor(center, -1).data(), radius, kHeight, RC_NULL_AREA, cells_);
}

void GroundGrid::BlockPolygon(const std::vector<Vec2>& corners) {
  if (corners.empty()) return;
  std::vector<float> coordinates;
  for (const Vec2 corner : corners) std::ranges::copy(OnFloor(corner), std::back_inserter(coordinates));
  rcMarkConvexPolyArea(&context_, coordinates.data(), std::ssize(corners), -1, kHeight, RC_NULL_AREA, cells_);
}

bool GroundGrid::Trace(rcPolyMesh& polygons) {
  rcContourSet contours;
  return hasFloor_ && rcBuildDistanceField(&context_, cells_) &&
         rcBuildRegions(&context_, cells_, 0, kSmallestIsland, kSmallestRegion) &&
         rcBuildContours(&context_, cells_, kOutlineError, kLongestEdge, contours) &&
         rcBuildPolyMesh(&context_, contours, DT_VERTS_PER_POLYGON, polygons) && polygons.npolys > 0;
}

}  // namespace Engine
