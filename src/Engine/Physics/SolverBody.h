// A running Body as Box2D knows it. Between steps the Body and its object hold the truth, and this is a copy. Private
// to the engine.
#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Body.h"
#include "Engine/Physics/Interpolation.h"
#include "Engine/Physics/SolverShape.h"

namespace Engine {

class SolverBody {
 public:
  SolverBody(Body& source, b2World& world);
  ~SolverBody();
  SolverBody(const SolverBody&) = delete;
  SolverBody& operator=(const SolverBody&) = delete;

  Body& Source() const { return source_; }
  GameObject& Object() const { return source_.Object(); }
  b2Body& Native() const { return *native_; }

  // How far the solver moved it in the last step.
  Vec2 Travel() const { return travel_; }

  // Box2D works the mass out anew whenever a fixture comes or goes.
  void NoteFixturesChanged() { weighed_ = false; }

  void BeforeStep();
  void AfterStep();
  void Show(float stepFraction) { interpolation_.Show(stepFraction); }

 private:
  Vec2 FreeAxes() const { return {source_.def_.lockX ? 0 : 1, source_.def_.lockY ? 0 : 1}; }
  void UpdateType();
  void Weigh();
  void MoveObject(Vec2 position, float turn);

  Body& source_;
  b2Body* native_;
  Interpolation interpolation_;
  std::optional<Transform> agreedPlace_;  // the object's transform when the solver last stood in the same place
  Vec2 startPosition_{};
  float startAngle_ = 0;
  Vec2 travel_{};
  bool weighed_ = false;
};

}  // namespace Engine
