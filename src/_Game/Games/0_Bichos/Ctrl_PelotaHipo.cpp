#include "_Game/Games/0_Bichos/Ctrl_PelotaHipo.h"

#include "Engine/Core/Random.h"
#include "Engine/Input/Input.h"
#include "_Game/Scripts/GameManager/GameManager.h"

namespace Bichos {
namespace {

constexpr float kEntryForce = 200, kStirForce = 100;
// A push's way is a point of a square of whole numbers, from -kWayReach to kWayReach on each axis, both edges
// included. Leaving one edge out would make every push lean a little down and to the left, and the pond, stirred
// at every bite, would drift its balls towards the bottom hippo.
constexpr int kWayReach = 10;

bool IsZero(Vec2 velocity) { return glm::dot(velocity, velocity) < 1e-10f; }

}  // namespace

void Ctrl_PelotaHipo::OnTriggerExit(GameObject& other) {
  if (other.tag == kChuteTag && !std::exchange(iniciado, true)) Start(EnterPlay());
}

Routine Ctrl_PelotaHipo::EnterPlay() {
  co_await Seconds(0);
  collider->SetTrigger(false);
  Push(kEntryForce);
}

void Ctrl_PelotaHipo::AddImpulsoRandom() {
  if (iniciado) Push(kStirForce);
}

void Ctrl_PelotaHipo::Push(float force) {
  const Vec2 way{Random::Int(-kWayReach, kWayReach + 1), Random::Int(-kWayReach, kWayReach + 1)};
  body->AddForce(Normalized(way) * force);
}

void Ctrl_PelotaHipo::OnFrame() {
  if (Input::Pressed(Key::R)) AddImpulsoRandom();
  Manager().pauseGame ? HoldStill() : Roll();
}

void Ctrl_PelotaHipo::HoldStill() {
  if (IsZero(previousVelocity)) {
    previousVelocity = body->Velocity();
    previousPosition = Object().Position();
  }
  // In every frame: a bite that ends in the pause still pushes the balls.
  body->SetVelocity({});
  Object().SetPosition(previousPosition);
}

void Ctrl_PelotaHipo::Roll() {
  if (!IsZero(previousVelocity)) {
    body->SetVelocity(previousVelocity);
    previousVelocity = previousPosition = {};
  }
  if (!IsZero(body->Velocity())) Object().SetRotation(AngleOf(body->Velocity()) - 90);
}

}  // namespace Bichos
