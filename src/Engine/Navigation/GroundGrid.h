// Recast's side of a NavMesh: a grid of cells from which obstacles are struck out, and the polygons of what is left.
// Private to the engine.
#pragma once

#include <Recast.h>

#include "Engine/Physics/Outline.h"

namespace Engine {

class GroundGrid {
 public:
  // Keeps the ground `agentRadius` away from the bounds and from every obstacle.
  GroundGrid(const Rect& bounds, float cellSize, float agentRadius);

  void Block(const Outline& obstacle);

  // False if no ground is left.
  bool Trace(rcPolyMesh& polygons);

 private:
  bool LayFloor(const Rect& floor, float cellSize);
  void BlockDisc(Vec2 center, float radius);
  void BlockPolygon(const std::vector<Vec2>& corners);

  rcContext context_{false};
  rcCompactHeightfield cells_;
  float clearance_;
  bool hasFloor_;
};

}  // namespace Engine
