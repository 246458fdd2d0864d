// Lets physics move an object. Its shape is the colliders on it and below it.
//
// Step and contact calls see the object where it truly is; the rest of the frame sees it interpolated between the last
// two steps. Writing its position or rotation at any time puts the body there and leaves its velocities alone.
// Everything here is in world units, and works before the body is created and while it is inactive.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Engine {
class SolverBody;
}

enum class BodyType {
  Dynamic,    // moved by forces and collisions
  Kinematic,  // moved by its velocities alone: it pushes dynamic bodies and passes through the rest
};

struct BodyDef {
  BodyType type = BodyType::Dynamic;
  float mass = 1;  // centred on the object's pivot
  float drag = 0;  // a body that sets off at speed v comes to rest after v / drag units
  float angularDrag = 0.05f;
  float gravityScale = 0;
  bool fixedRotation = false;
  bool lockX = false;  // along the world's axes
  bool lockY = false;
  bool bullet = false;  // never passes through other dynamic bodies either; walls stop every body
};

class Body final : public Component {
 public:
  explicit Body(const BodyDef& def = {}) : def_(def) {}

  // Forces add up, and act for the length of the next step.
  void AddForce(Vec2 force) { force_ += force; }

  // A step holds the speed to 100 units a second.
  Vec2 Velocity() const { return velocity_; }
  void SetVelocity(Vec2 velocity) { velocity_ = velocity; }

  // In degrees a second, counter-clockwise.
  float AngularVelocity() const { return angularVelocity_; }
  void SetAngularVelocity(float degreesPerSecond) { angularVelocity_ = degreesPerSecond; }

  // A frozen body holds still whatever hits it. It drops forces, and keeps its velocities for when it thaws.
  bool Frozen() const { return frozen_; }
  void SetFrozen(bool frozen) { frozen_ = frozen; }

  void SetGravityScale(float scale) { def_.gravityScale = scale; }

 private:
  friend class Engine::SolverBody;

  void OnEnable() override;
  void OnDisable() override;

  BodyDef def_;
  Vec2 force_{};
  Vec2 velocity_{};
  float angularVelocity_ = 0;
  bool frozen_ = false;
};
