// A piece ("salto", a jump) on its way down a lane. On the computer's side it also decides whether it gets pressed.
#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/ContactListener.h"

namespace Comba {

class Ctrl_CarrilJumpRope;
class Ctrl_gameJumpRope;

class Ctrl_SaltoJumpRope : public Component, public ContactListener {
 public:
  // A hit nearer to the button than these, in world units, scores 3 or 2. Any other scores 1.
  static constexpr float kPerfect = 0.6f, kGood = 2;

  float fVelocidad = 0;       // in the lane's units
  bool tocandoBoton = false;  // it has reached the button
  bool acertado = false;      // it has been hit
  Ref<Ctrl_CarrilJumpRope> carril;
  Ref<Ctrl_gameJumpRope> ctrl_gameJumpRope;

  // Scores it as hit.
  void Acertado();

 private:
  void OnFrame() override;
  void OnTriggerEnter(GameObject& other) override;
  void OnTriggerExit(GameObject& other) override;
  Routine EsperarClick();  // "wait for the click" of the computer
  void LeaveLane();
};

}  // namespace Comba
