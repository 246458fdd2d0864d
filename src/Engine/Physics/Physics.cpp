/*
 * Keeps the current scene's layer and gravity rules, and answers ray and point queries. Readers go
 * through CurrentRules, which falls back on the defaults, and writers through EditRules, which
 * starts afresh when the scene that held the rules is gone. Queries sift the simulation's
 * colliders by layer and bounds, then test the rest with shapes built from where their objects
 * stand now.
 */
#include "Engine/Physics/Physics.h"

#include <array>

#include "Engine/Core/PerRun.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Physics/Simulation.h"

using Engine::Simulation;
using Engine::SolverShape;
using Engine::ToSolver;

namespace Physics {
namespace {

constexpr int kLayerCount = 16;
constexpr float kLongestRay = 10'000;  // keeps the sums finite

struct Rules {
  Ref<GameObject> scene;
  Vec2 gravity{0, -9.81f};
  std::array<LayerMask, kLayerCount> ignored{};
};

const Rules& CurrentRules() {
  static const Rules kDefaults;
  const auto& rules = PerRun<Rules>();
  return rules.scene ? rules : kDefaults;
}

Rules& EditRules() {
  auto& rules = PerRun<Rules>();
  if (!rules.scene) rules = {.scene = Scenes::Root()};
  return rules;
}

// A body may stand between two steps, so a query takes fresh shapes and leaves the solver's alone.
std::vector<Collider*> CollidersNear(Vec2 from, Vec2 to, LayerMask mask) {
  // Puts the corners in order, as a ray may run left or down.
  const b2AABB area{ToSolver(glm::min(from, to)), ToSolver(glm::max(from, to))};
  std::vector<Collider*> near;
  for (const auto& collider : PerRun<Simulation>().Colliders()) {
    if ((MaskOf(collider->Object().layer) & mask) && collider->MayReach(area)) near.push_back(&collider->Source());
  }
  return near;
}

}  // namespace

void SetLayersMeet(Layer a, Layer b, bool meet) {
  // Both rows change, so the answer is the same whichever of the two layers asks. A layer beyond
  // the last makes at() throw.
  for (const auto& [one, other] : {std::pair{a, b}, std::pair{b, a}}) {
    LayerMask& ignored = EditRules().ignored.at(one);
    ignored = meet ? ignored & ~MaskOf(other) : ignored | MaskOf(other);
  }
}

void SetMeetingLayers(std::initializer_list<std::pair<Layer, Layer>> pairs) {
  // Shuts off every pair, a layer with itself included, before the listed ones are opened again.
  EditRules().ignored.fill(kAllLayers);
  for (const auto& [a, b] : pairs) SetLayersMeet(a, b, true);
}

LayerMask LayersMeeting(Layer layer) { return ~CurrentRules().ignored.at(layer); }

Vec2 Gravity() { return CurrentRules().gravity; }
void SetGravity(Vec2 gravity) { EditRules().gravity = gravity; }

std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask) {
  const Vec2 ray = Normalized(direction) * std::clamp(distance, 0.f, kLongestRay);
  std::optional<RayHit> nearest;
  for (Collider* collider : CollidersNear(origin, origin + ray, mask)) {
    const auto fraction = SolverShape(collider->WorldOutline()).Raycast(origin, origin + ray);
    if (!fraction) continue;
    const RayHit hit{&collider->Object(), collider, origin + ray * *fraction, glm::length(ray) * *fraction};
    // The comparison is strict, so among hits at the same distance the collider enabled first
    // stays. OverlapPoint counts on this, since its hits all lie at distance 0.
    if (!nearest || hit.distance < nearest->distance) nearest = hit;
  }
  return nearest;
}

Collider* OverlapPoint(Vec2 point, LayerMask mask) {
  const auto hit = Raycast(point, {}, 0, mask);
  return hit ? hit->collider : nullptr;
}

}  // namespace Physics
