#include "Engine/Navigation/PathFinder.h"

#include <DetourNavMeshBuilder.h>

namespace Engine {

namespace {

constexpr int kSearchNodes = 2048;
constexpr int kLongestCorridor = 256;  // in polygons
constexpr float kFirstReach = 0.5f;    // of the search for the nearest ground
constexpr float kWholeRay = 0.999f;    // a corner lies on the mesh's edge, so a ray may stop a hair before it

}  // namespace

bool PathFinder::Load(const rcPolyMesh& polygons) {
  const std::vector<unsigned short> walkable(polygons.npolys, 1);
  dtNavMeshCreateParams params{.verts = polygons.verts,
                               .vertCount = polygons.nverts,
                               .polys = polygons.polys,
                               .polyFlags = walkable.data(),
                               .polyAreas = polygons.areas,
                               .polyCount = polygons.npolys,
                               .nvp = polygons.nvp,
                               .cs = polygons.cs,
                               .ch = polygons.ch};
  rcVcopy(params.bmin, polygons.bmin);
  rcVcopy(params.bmax, polygons.bmax);
  bounds_ = {{params.bmin[0], params.bmin[2]}, {params.bmax[0], params.bmax[2]}};

  unsigned char* data = nullptr;
  int size = 0;
  loaded_ = dtCreateNavMeshData(&params, &data, &size) && dtStatusSucceed(mesh_.init(data, size, DT_TILE_FREE_DATA)) &&
            dtStatusSucceed(query_.init(&mesh_, kSearchNodes));
  return loaded_;
}

std::vector<Vec2> PathFinder::FindPath(Vec2 from, Vec2 to) const {
  if (!loaded_) return {};
  const Spot start = Nearest(from), end = Nearest(to);

  std::array<dtPolyRef, kLongestCorridor> corridor;
  int length = 0;
  query_.findPath(start.polygon, end.polygon, start.point.data(), end.point.data(), &filter_, corridor.data(), &length,
                  kLongestCorridor);
  std::vector<Vec2> corners = CornersAlong(std::span(corridor).first(length), start, end);

  // The search measures between the middles of edges, and so may go round a corner that is not in the way.
  for (auto i = std::ssize(corners) - 1; i > 1; --i) {
    if (!InSight(start, corners[i])) continue;
    corners.erase(corners.begin() + 1, corners.begin() + i);
    break;
  }
  return corners;
}

// Detour looks within a box, and what it finds beyond the box's reach need not be the nearest.
PathFinder::Spot PathFinder::Nearest(Vec2 point) const {
  point = glm::clamp(point, bounds_.min, bounds_.max);
  Spot spot;
  for (float reach = kFirstReach; reach < 2 * glm::length(bounds_.Size()); reach *= 2) {
    const NavPoint box{reach, reach, reach};
    query_.findNearestPoly(OnFloor(point).data(), box.data(), &filter_, &spot.polygon, spot.point.data());
    if (spot.polygon && glm::distance(InPlane(spot.point), point) <= reach) break;
  }
  return spot;
}

std::vector<Vec2> PathFinder::CornersAlong(std::span<const dtPolyRef> corridor, const Spot& start,
                                           const Spot& end) const {
  std::array<float, 3 * kLongestCorridor> coordinates;
  int count = 0;
  query_.findStraightPath(start.point.data(), end.point.data(), corridor.data(), std::ssize(corridor),
                          coordinates.data(), nullptr, nullptr, &count, kLongestCorridor);
  std::vector<Vec2> corners;
  for (int i = 0; i < count; ++i) corners.emplace_back(coordinates[3 * i], coordinates[3 * i + 2]);
  return corners;
}

bool PathFinder::InSight(const Spot& from, Vec2 to) const {
  dtRaycastHit hit{};
  query_.raycast(from.polygon, from.point.data(), OnFloor(to).data(), &filter_, 0, &hit);
  return hit.t >= kWholeRay;
}

}  // namespace Engine
