/*
 * Spins a rock in flight and hands its contact with a ship to that ship's Ctrl_Nave.
 */
#include "_Game/Games/8_Asteroides/Ctrl_Asteroide3D.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "_Game/Games/8_Asteroides/Ctrl_Nave.h"
#include "_Game/Games/8_Asteroides/Layout.h"
#include "_Game/Scripts/GameManager/GameManager.h"

namespace Asteroides {
namespace {

constexpr float kSlowestSpin = 120, kFastestSpin = 180;

}

// The spin decides nothing, so it comes from the stream for looks.
void Ctrl_Asteroide3D::OnFirstFrame() {
  Dice& dice = Random::Looks();
  velRot = dice.Float(kSlowestSpin, kFastestSpin);
  // About half of the rocks turn the other way.
  if (dice.Int(0, 100) > 50) velRot = -velRot;
}

void Ctrl_Asteroide3D::OnFrame() {
  if (!Manager().IsLive()) return;
  Object().SetLocalRotation(Object().LocalRotation() + velRot * Time::Delta());
}

void Ctrl_Asteroide3D::Strike(GameObject& other) {
  // Contact is reported on entry and again while it lasts, so a rock that has been switched off
  // must not strike again.
  if (other.tag != kPlayerTag || !Object().Active()) return;
  if (auto* ship = other.GetInParents<Ctrl_Nave>()) ship->CollisionAsteroide(Object());
}

}  // namespace Asteroides
