/*
 * Brings a collider's outline into the space a caller asks for, and enters the collider in the
 * run's simulation while it is enabled.
 */
#include "Engine/Physics/Collider.h"

#include "Engine/Core/PerRun.h"
#include "Engine/Physics/Simulation.h"

using Engine::Simulation;

Outline Collider::OutlineIn(const Transform& fromObject) const {
  Outline outline = LocalOutline();
  // The offset applies first, in the object's own units, so it turns and scales with the object.
  outline.Apply(fromObject * Transform{.origin = def_.offset});
  return outline;
}

Outline Collider::WorldOutline() const { return OutlineIn(Object().ToWorld()); }

void Collider::OnEnable() { PerRun<Simulation>().Add(*this); }
void Collider::OnDisable() { PerRun<Simulation>().Remove(*this); }

Outline BoxCollider::LocalOutline() const {
  const Rect box = size_ == Vec2{} ? Object().LocalRect() : Rect::Around({}, size_);
  return {Outline::Kind::Polygon, {box.min, {box.max.x, box.min.y}, box.max, {box.min.x, box.max.y}}};
}
