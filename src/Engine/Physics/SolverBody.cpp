/*
 * Carries a Body's state into Box2D before a step and the result back to the Body and its object
 * afterwards. BeforeStep records the starting pose, and AfterStep applies only the difference from
 * it, so the two must be called in pairs around the solver's step. Mass is set again whenever the
 * type or the fixtures have changed.
 */
#include "Engine/Physics/SolverBody.h"

namespace Engine {

SolverBody::SolverBody(Body& source, b2World& world) : source_(source), interpolation_(source.Object()) {
  b2BodyDef def;
  // Only a start: the first BeforeStep calls UpdateType, which makes the body dynamic if it should
  // be.
  def.type = b2_kinematicBody;
  def.linearDamping = source.def_.drag;
  def.angularDamping = source.def_.angularDrag;
  def.fixedRotation = source.def_.fixedRotation;
  def.bullet = source.def_.bullet;
  native_ = world.CreateBody(&def);
}

SolverBody::~SolverBody() { native_->GetWorld()->DestroyBody(native_); }

void SolverBody::BeforeStep() {
  interpolation_.BeginStep();
  const Transform& place = Object().ToWorld();
  // An empty agreedPlace_ also compares as different, so the first step, and one that follows a
  // push along a locked axis, places the body anew.
  if (place != agreedPlace_) native_->SetTransform(ToSolver(place.origin), glm::radians(AngleOf(place.xAxis)));
  startPosition_ = FromSolver(native_->GetPosition());
  startAngle_ = native_->GetAngle();

  // Comes before the weighing, because a change of type makes Box2D work out the mass from the
  // fixtures again.
  UpdateType();
  if (!std::exchange(weighed_, true)) Weigh();

  const bool moves = !source_.frozen_;
  native_->SetGravityScale(source_.def_.gravityScale);
  native_->SetLinearVelocity(ToSolver(moves ? source_.velocity_ * FreeAxes() : Vec2{}));
  native_->SetAngularVelocity(moves ? glm::radians(source_.angularVelocity_) : 0);
  // The exchange clears the force even for a frozen body, which is kinematic by now and ignores
  // it.
  native_->ApplyForceToCenter(ToSolver(std::exchange(source_.force_, {}) * FreeAxes()), true);
}

void SolverBody::AfterStep() {
  const Vec2 reached = FromSolver(native_->GetPosition());
  travel_ = (reached - startPosition_) * FreeAxes();
  MoveObject(startPosition_ + travel_, glm::degrees(native_->GetAngle() - startAngle_));
  interpolation_.EndStep();

  agreedPlace_ = Object().ToWorld();
  if (travel_ != reached - startPosition_) agreedPlace_.reset();  // pushed along a locked axis

  // A frozen body ran with zero velocity, and reading that back would wipe out the velocities kept
  // for its thaw.
  if (native_->GetType() != b2_dynamicBody) return;
  source_.velocity_ = FromSolver(native_->GetLinearVelocity()) * FreeAxes();
  source_.angularVelocity_ = glm::degrees(native_->GetAngularVelocity());
}

void SolverBody::UpdateType() {
  const bool dynamic = source_.def_.type == BodyType::Dynamic && !source_.frozen_;
  const b2BodyType type = dynamic ? b2_dynamicBody : b2_kinematicBody;
  if (native_->GetType() == type) return;
  native_->SetType(type);
  weighed_ = false;
}

// The shapes only say how the given mass is spread.
void SolverBody::Weigh() {
  native_->ResetMassData();
  // Inertia for each unit of mass. Shapes with mass 4 and inertia 8 give 2, so a body of mass 3
  // gets inertia 6.
  const float spread = native_->GetMass() > 0 ? native_->GetInertia() / native_->GetMass() : 0;
  const b2MassData mass{source_.def_.mass, b2Vec2_zero, source_.def_.mass * spread};
  native_->SetMassData(&mass);
}

// By differences, which leaves an animator's pose on top of the place. An axis at rest is left exactly as it is.
void SolverBody::MoveObject(Vec2 position, float turn) {
  GameObject& object = Object();
  const Transform parent = object.ParentToWorld();
  // The sign is 0 on an axis without travel: a travel of (0.5, 0) gives the factors (1, 0), and y
  // gets no offset, not even a rounding error.
  const Vec2 offset = (position - object.ToWorld().origin) * glm::abs(glm::sign(travel_));
  object.MoveBy(parent.Inverse().Vector(offset));
  // A mirrored parent reverses the sense of a local rotation.
  object.SetLocalRotation(object.LocalRotation() + (parent.Determinant() < 0 ? -turn : turn));
}

}  // namespace Engine
