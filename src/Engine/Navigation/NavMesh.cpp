/*
 * Turns the scene's solid, bodiless colliders into a path finder: they are struck out of a grid,
 * the grid is traced into polygons, and the finder loads those. The first frame or the first
 * search triggers this, whichever comes first, and later searches use the same finder.
 */
#include "Engine/Navigation/NavMesh.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Navigation/GroundGrid.h"
#include "Engine/Navigation/PathFinder.h"
#include "Engine/Physics/Body.h"
#include "Engine/Physics/Collider.h"

using Engine::GroundGrid;
using Engine::PathFinder;

namespace {

bool IsObstacle(const Collider& collider, LayerMask layers) {
  const GameObject& object = collider.Object();
  return collider.Enabled() && !collider.IsTrigger() && (MaskOf(object.layer) & layers) && !object.GetInParents<Body>();
}

}  // namespace

NavMesh::NavMesh(const NavMeshDef& def) : def_(def) {}
NavMesh::~NavMesh() = default;

std::vector<Vec2> NavMesh::FindPath(Vec2 from, Vec2 to) {
  BuildOnce();
  return finder_->FindPath(from, to);
}

void NavMesh::BuildOnce() {
  if (finder_) return;
  // Set before the outcome is known, so a build that fails is not repeated and later searches
  // return no corners.
  finder_ = std::make_unique<PathFinder>();

  GroundGrid grid(def_.bounds, def_.cellSize, def_.agentRadius);
  for (const Collider* collider : Scenes::FindAll<Collider>()) {
    if (IsObstacle(*collider, def_.obstacles)) grid.Block(collider->WorldOutline());
  }
  rcPolyMesh polygons;
  if (!grid.Trace(polygons) || !finder_->Load(polygons)) {
    Log::Error("[NavMesh] '{}' has no ground to walk on", Object().name);
  }
}
