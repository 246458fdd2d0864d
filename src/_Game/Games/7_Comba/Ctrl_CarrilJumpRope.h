// A lane ("carril"): it sends pieces down to its button and judges the presses on it.
#pragma once

#include "Engine/Core/GameObject.h"

namespace Comba {

class Ctrl_gameJumpRope;
class Ctrl_SaltoJumpRope;

class Ctrl_CarrilJumpRope : public Component {
 public:
  static constexpr const char* kButtonTag = "boton_jump";

  int iJugador = 1;
  int iCalle = 1;                                // its number
  Template pfSalto;                              // pieces become children of the lane, beside the button
  Ref<GameObject> goPosInicio;                   // where they start
  std::vector<Ref<Ctrl_SaltoJumpRope>> lSaltos;  // oldest first
  Ref<GameObject> goBoton;
  Ref<Ctrl_gameJumpRope> ctrl_gameJumpRope;
  Ref<GameObject> goodParticles, badParticles;

  // "Create a jump": one piece.
  void CrearSalto();
  // Hits every piece that is over the button. With none there it is a miss, and the result is false.
  bool Click();
};

}  // namespace Comba
