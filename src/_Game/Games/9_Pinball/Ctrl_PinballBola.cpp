/*
 * Drives the ball from serve to goal. While play is live, OnFrame pushes it away from the centre
 * line and holds it to a growing speed limit; entering a goal reports to the controller and hides
 * the ball until ServeFrom.
 */
#include "_Game/Games/9_Pinball/Ctrl_PinballBola.h"

#include "Engine/Core/Time.h"
#include "_Game/Games/9_Pinball/Ctrl_GamePinball.h"
#include "_Game/Games/9_Pinball/Freezing.h"
#include "_Game/Scripts/GameManager/GameManager.h"

namespace Pinball {
namespace {

constexpr float kPush = 1500;
constexpr float kGoalEffectSeconds = 2;

}  // namespace

void Ctrl_PinballBola::ServeFrom(Vec2 position) {
  Object().SetActive(false);  // wipes its trail
  Object().SetPosition(position);
  velocity = {};  // or a ball that is still frozen would thaw with the last rally's speed
  body->SetVelocity({});
  velMax = velMaxIni;
  Object().SetActive(true);
}

void Ctrl_PinballBola::OnFrame() {
  Freeze(*body, velocity, !Manager().IsLive());
  if (body->Frozen()) return;

  const float push = goCentro->Position().y > Object().Position().y ? -kPush : kPush;
  body->AddForce({0, push * Time::Delta()});
  // Shortens the velocity but keeps its direction: at a limit of 10, (12, 16) becomes (6, 8).
  if (glm::length(body->Velocity()) > velMax) body->SetVelocity(Normalized(body->Velocity()) * velMax);
  velMax += Time::Delta() * velMaxDelta;
}

void Ctrl_PinballBola::OnTriggerEnter(GameObject& other) {
  if (other.tag != kGoalTag1 && other.tag != kGoalTag2) return;
  velMax = 0;
  ctlGame->AddPunto(other.tag == kGoalTag1 ? 2 : 1);
  // The effect hangs on the ball's parent, so hiding the ball does not hide it.
  Object().Parent()->Instantiate(pfPartGol, Object().Position()).Destroy(kGoalEffectSeconds);
  Object().SetActive(false);
}

}  // namespace Pinball
