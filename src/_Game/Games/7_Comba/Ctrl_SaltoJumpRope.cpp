/*
 * Moves a piece down its lane and ends it in one of two ways: hit by a press, or missed when it
 * leaves the button. Entering the button's trigger makes it hittable and, on the computer's side,
 * may start a timed press. Either ending removes it from the lane's list and reports to the
 * controller.
 */
#include "_Game/Games/7_Comba/Ctrl_SaltoJumpRope.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "_Game/Games/7_Comba/Ctrl_CarrilJumpRope.h"
#include "_Game/Games/7_Comba/Ctrl_gameJumpRope.h"

namespace Comba {

void Ctrl_SaltoJumpRope::OnFrame() {
  if (Manager().IsLive()) Object().MoveBy({0, -fVelocidad * Time::Delta()});
}

void Ctrl_SaltoJumpRope::Acertado() {
  // Set before the piece is destroyed, so that leaving the trigger afterwards is not counted as a
  // miss too.
  acertado = true;
  LeaveLane();
  const float distance = std::abs(carril->goBoton->Position().y - Object().Position().y);
  // The limits are exclusive: 0.5 scores 3, exactly 0.6 scores 2 and exactly 2 scores 1.
  const int points = distance < kPerfect ? 3 : distance < kGood ? 2 : 1;
  ctrl_gameJumpRope->AddPuntos(carril->iJugador, points, carril->iCalle);
}

void Ctrl_SaltoJumpRope::OnTriggerEnter(GameObject& other) {
  if (other.tag != Ctrl_CarrilJumpRope::kButtonTag) return;
  tocandoBoton = true;
  const bool computers = carril->iJugador == 2 && Manager().IsSolo();
  // Rolled once per piece. If the roll fails, nobody presses for it and it ends as a miss.
  if (computers && Random::Float(0, 100) < ctrl_gameJumpRope->fProbCPU) Start(EsperarClick());
}

void Ctrl_SaltoJumpRope::OnTriggerExit(GameObject& other) {
  if (other.tag != Ctrl_CarrilJumpRope::kButtonTag || acertado) return;
  LeaveLane();
  ctrl_gameJumpRope->FalloJugador(carril->iJugador, carril->iCalle);
  PlayClip(Manager().failAudio);
}

Routine Ctrl_SaltoJumpRope::EsperarClick() {
  const float distance = std::abs(carril->goBoton->LocalPosition().y - Object().LocalPosition().y);
  const float error = ctrl_gameJumpRope->fErrorCPUTiempo;
  // Local positions match the speed's units. A distance of 90 at speed 300 takes 0.3 seconds; an
  // error of 0.1 spreads that from 0.27 to 0.33.
  co_await Seconds(distance / fVelocidad * Random::Float(1 - error, 1 + error));
  ctrl_gameJumpRope->ClickBotonP2(carril->iCalle);
}

void Ctrl_SaltoJumpRope::LeaveLane() {
  std::erase(carril->lSaltos, Ref<Ctrl_SaltoJumpRope>(this));
  Object().Destroy();
}

}  // namespace Comba
