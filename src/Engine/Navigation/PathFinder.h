// Detour's side of a NavMesh: the search for a way across its polygons. Private to the engine.
#pragma once

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <span>
#include <vector>

#include "Engine/Navigation/Plane.h"

namespace Engine {

class PathFinder {
 public:
  bool Load(const rcPolyMesh& polygons);

  // Empty unless a mesh is loaded.
  std::vector<Vec2> FindPath(Vec2 from, Vec2 to) const;

 private:
  struct Spot {
    dtPolyRef polygon = 0;
    NavPoint point{};
  };

  Spot Nearest(Vec2 point) const;
  std::vector<Vec2> CornersAlong(std::span<const dtPolyRef> corridor, const Spot& start, const Spot& end) const;
  bool InSight(const Spot& from, Vec2 to) const;

  dtNavMesh mesh_;
  dtNavMeshQuery query_;
  dtQueryFilter filter_;
  Rect bounds_;
  bool loaded_ = false;
};

}  // namespace Engine
