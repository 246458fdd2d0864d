/*
 * Turns touches, or the computer's choice, into the swing of one flipper. OnFrame decides whether
 * it is pressed, and OnStep turns the body to match; `pulsado` and `subiendo` carry the decision
 * between them. Presses and releases go through SetPressed, so the sound and the event come on
 * changes alone.
 */
#include "_Game/Games/9_Pinball/Ctrl_PinballBarra.h"

#include "Engine/Core/Random.h"
#include "_Game/Games/9_Pinball/Ctrl_GamePinball.h"
#include "_Game/Games/9_Pinball/Ctrl_PinballBola.h"
#include "_Game/Scripts/GameManager/GameManager.h"

namespace Pinball {
namespace {

// From the start of a computer's swing.
constexpr float kLockOutAfter = 0.1f, kArmAfter = 0.2f;
constexpr float kShortestReach = 0.8f, kLongestReach = 1.5f;

bool Halted() { return Manager().pauseGame || Manager().gameEnd; }

}  // namespace

void Ctrl_PinballBarra::OnFirstFrame() {
  cam = Camera::Main();
  body = Object().Get<Body>();
  // In a solo game the computer plays the flippers at the top.
  CPUcontrol = posArriba && Manager().IsSolo();
}

void Ctrl_PinballBarra::OnFrame() {
  if (Halted()) return;
  const auto inQuarter = [this](const Touch& touch) { return TouchDentroArea(touch); };
  SetPressed(CPUcontrol ? CPUDebePulsar() : std::ranges::any_of(Input::Touches(), inQuarter));
  if (pulsado) subiendo = true;
}

void Ctrl_PinballBarra::SetPressed(bool pressed) {
  if (std::exchange(pulsado, pressed) == pressed) return;
  if (pressed) ctrlGame->SonidoBarra();
  onPressChanged.Raise(pressed);
}

bool Ctrl_PinballBarra::TouchDentroArea(const Touch& touch) const {
  const Vec2 offset = touch.position - cam->WorldToScreen(objCentro->Position());
  // A touch exactly on a dividing line belongs to no quarter.
  return (posArriba ? offset.y > 0 : offset.y < 0) && (posIzquierda ? offset.x < 0 : offset.x > 0);
}

void Ctrl_PinballBarra::OnStep() {
  // OnFrame stops reading touches during a pause, so the press is let go here. `subiendo` is kept,
  // and an unfinished swing goes on afterwards.
  if (Manager().pauseGame) SetPressed(false);
  body->SetFrozen(Halted());
  if (!Halted()) Swing();
}

void Ctrl_PinballBarra::Swing() {
  anguloAct = glm::mod(Object().Rotation(), 360.f);
  Object().SetRotation(anguloAct);
  if (pulsado || subiendo) {
    // Multiplying by dir lets one comparison serve both senses. With dir -1 and anguloMax 260, an
    // angle of 262 is not yet raised (-262 < -260), but 259 is.
    const bool raised = anguloAct * dir >= anguloMax * dir;
    if (raised) subiendo = false;
    body->SetAngularVelocity(raised ? 0 : velRotacion * dir);
  } else {
    body->SetAngularVelocity(anguloAct * dir > anguloIni * dir ? -velRotacion * dir : 0);
  }
}

bool Ctrl_PinballBarra::CPUDebePulsar() {
  const bool inReach = glm::distance(ctrlGame->bola->Object().Position(), Object().Position()) < distMaxIA;
  if (!(inReach && cpuPuedeActivar) && !subiendo) return false;
  // The flag keeps a second pair of timers from starting until the arming one has run. That one
  // also draws a new reach, so the computer's timing varies.
  if (!std::exchange(CPURecienActivado, true)) {
    Start(EsperarYActivarCPU(kLockOutAfter, false));
    Start(EsperarYActivarCPU(kArmAfter, true));
  }
  return true;
}

Routine Ctrl_PinballBarra::EsperarYActivarCPU(float t, bool activar) {
  co_await RealSeconds(t);
  cpuPuedeActivar = activar;
  if (!activar) co_return;
  CPURecienActivado = false;
  distMaxIA = Random::Float(kShortestReach, kLongestReach);
}

}  // namespace Pinball
