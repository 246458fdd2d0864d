// The ground on which agents may walk: a rectangle of the world, less the scene's obstacles.
//
// An obstacle is a solid collider that belongs to no body. The mesh is built once, from the obstacles that are running
// on its first frame.
#pragma once

#include <memory>
#include <vector>

#include "Engine/Core/GameObject.h"

namespace Engine {
class PathFinder;
}

struct NavMeshDef {
  Rect bounds;  // in the world
  // No less than the agents' own colliders. A gap is sure to be open if it is three cells wider than an agent.
  float agentRadius = 0.5f;
  LayerMask obstacles = kAllLayers;
  float cellSize = 0.2f;
};

class NavMesh final : public Component {
 public:
  explicit NavMesh(const NavMeshDef& def);
  ~NavMesh() override;

  // The corners of a way between two points, both ends included. An end off the mesh is moved to the nearest point on
  // it, and a way to somewhere walled off stops short. Empty if there is no ground at all.
  std::vector<Vec2> FindPath(Vec2 from, Vec2 to);

 private:
  void OnFirstFrame() override { BuildOnce(); }
  void BuildOnce();

  NavMeshDef def_;
  std::unique_ptr<Engine::PathFinder> finder_;
};
