// The physical world: the running bodies and colliders, and the step that moves them. Scripts use Physics instead.
// Private to the engine.
#pragma once

#include "Engine/Physics/Contacts.h"

namespace Engine {

class Simulation {
 public:
  Simulation();

  void Add(Body& body);
  void Remove(Body& body);
  void Add(Collider& collider);
  void Remove(Collider& collider);

  // In the order in which they were enabled.
  const std::vector<std::unique_ptr<SolverCollider>>& Colliders() const { return colliders_; }

  // Runs the solver and reports the contacts. The bodies must stand where the last step left them.
  void Step();

  // Puts the bodies' objects that far along their last step: 1 is where they truly are.
  void ShowBodies(float stepFraction);

 private:
  SolverBody* BodyAtOrAbove(const GameObject* object) const;
  void MoveBodies();

  Contacts contacts_;
  b2World world_{b2Vec2_zero};
  b2DynamicTree tree_;
  std::vector<std::unique_ptr<SolverBody>> bodies_;
  std::vector<std::unique_ptr<SolverCollider>> colliders_;
  std::uint64_t lastSerial_ = 0;
};

}  // namespace Engine
