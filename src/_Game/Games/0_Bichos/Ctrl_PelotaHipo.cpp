#include "_Game/Games/0_Bichos/Ctrl_PelotaHipo.h"

#include "Engine/Core/Random.h"
#include "Engine/Input/Input.h"
#include "_Game/Scripts/GameManager/GameManager.h"

namespace Bichos {
namespace {

constexpr float kEntryForce = 200, kStirForce = 100;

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
  const Vec2 way{Random::Int(-10, 10), Random::Int(-10, 10)};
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
