/*
 * Owns the solver's side of the enabled bodies and colliders, and runs the step over them. A step
 * first settles each collider's owner and shape, then moves the bodies, and only then searches for
 * overlaps and reports contacts. Owners are found late: adding or removing a body just makes the
 * colliders concerned forget theirs, and the next step looks again.
 */
#include "Engine/Physics/Simulation.h"

#include "Engine/Core/Time.h"
#include "Engine/Physics/Physics.h"

namespace Engine {

namespace {

constexpr int kVelocityIterations = 8;
constexpr int kPositionIterations = 3;

template <class Entry, class Source>
std::unique_ptr<Entry> Take(std::vector<std::unique_ptr<Entry>>& entries, const Source& source) {
  // The source must be in the list. Erasing keeps the others in the order in which they were
  // enabled, which queries use to settle ties.
  const auto slot = std::ranges::find(entries, &source, [](const auto& entry) { return &entry->Source(); });
  auto taken = std::move(*slot);
  entries.erase(slot);
  return taken;
}

bool IsWithin(const GameObject* object, const GameObject& ancestor) {
  return object && (object == &ancestor || IsWithin(object->Parent(), ancestor));
}

}  // namespace

// A sleeping body would miss a wall that a script moves into it, and these worlds are too small to gain by sleep.
Simulation::Simulation() {
  world_.SetAllowSleeping(false);
  world_.SetContactListener(&contacts_);
}

void Simulation::Add(Body& body) {
  bodies_.push_back(std::make_unique<SolverBody>(body, world_));
  // The new body may be a nearer ancestor than the owner these colliders have now.
  for (const auto& collider : colliders_) {
    if (IsWithin(&collider->Object(), body.Object())) collider->ForgetOwner();
  }
}

void Simulation::Remove(Body& body) {
  const auto leaving = Take(bodies_, body);
  // Leaves the object where the last step ended, not at a point between two steps.
  leaving->Show(1);
  // Must happen while `leaving` is alive, as the colliders take their fixtures off its Box2D body
  // before its destructor destroys that.
  for (const auto& collider : colliders_) {
    if (collider->Owner() == leaving.get()) collider->ForgetOwner();
  }
}

void Simulation::Add(Collider& collider) {
  colliders_.push_back(std::make_unique<SolverCollider>(collider, ++lastSerial_, world_, tree_));
}

void Simulation::Remove(Collider& collider) { contacts_.Retire(Take(colliders_, collider)); }

void Simulation::Step() {
  for (const auto& collider : colliders_) {
    // The owner must be known before Follow, which measures the shape against it and puts the
    // fixtures on it.
    if (!collider->OwnerIsKnown()) collider->SetOwner(BodyAtOrAbove(&collider->Object()));
    collider->Follow();
  }
  if (!bodies_.empty()) MoveBodies();

  for (const auto& collider : colliders_) {
    if (collider->HasListener()) contacts_.Search(*collider, tree_);
  }
  contacts_.Report();
}

void Simulation::MoveBodies() {
  for (const auto& body : bodies_) body->BeforeStep();
  world_.SetGravity(ToSolver(Physics::Gravity()));
  world_.Step(Clock::kStep, kVelocityIterations, kPositionIterations);
  for (const auto& body : bodies_) body->AfterStep();

  // Follows once more with the distance travelled, so that the search covers the whole path of the
  // step and not just its end. Colliders without an owner were not moved by the solver.
  for (const auto& collider : colliders_) {
    if (collider->Owner()) collider->Follow(collider->Owner()->Travel());
  }
}

void Simulation::ShowBodies(float stepFraction) {
  for (const auto& body : bodies_) body->Show(stepFraction);
}

SolverBody* Simulation::BodyAtOrAbove(const GameObject* object) const {
  if (!object) return nullptr;
  const auto found = std::ranges::find(bodies_, object, [](const auto& body) { return &body->Object(); });
  return found != bodies_.end() ? found->get() : BodyAtOrAbove(object->Parent());
}

}  // namespace Engine
