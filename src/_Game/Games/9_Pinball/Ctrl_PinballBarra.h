// A flipper ("barra"): it swings while its quarter of the screen is touched, or when the computer sees the ball near.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "Engine/Physics/Body.h"

namespace Pinball {

class Ctrl_GamePinball;

class Ctrl_PinballBarra : public Component {
 public:
  // At rest and raised, in the world. The swing between them must not pass 0.
  float anguloIni = 310, anguloMax = 210;
  float velRotacion = 150;  // degrees a second
  bool pulsado = false;     // pressed
  bool subiendo = false;    // on its way up, which it completes even if released
  float anguloAct = 0;      // its angle, from 0 to 360
  int dir = 1;              // the sense of the swing up
  Ref<Body> body;
  Ref<Ctrl_GamePinball> ctrlGame;
  bool posArriba = false, posIzquierda = false;  // at the top, and on the left, of the screen
  Ref<GameObject> objCentro;                     // where the quarters meet
  Ref<Camera> cam;

  bool CPUcontrol = false;
  bool cpuPuedeActivar = true;     // the computer may start a swing
  bool CPURecienActivado = false;  // it has just done so, and its timers run
  float distMaxIA = 1.4f;          // it swings at a ball this near

  // With the new value of `pulsado`.
  Event<bool> onPressChanged;

  // The touch is in this flipper's quarter.
  bool TouchDentroArea(const Touch& touch) const;
  // "The computer should press", in this frame.
  bool CPUDebePulsar();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnStep() override;
  void SetPressed(bool pressed);
  void Swing();
  Routine EsperarYActivarCPU(float t, bool activar);  // waits, and then locks the computer out or arms it
};

}  // namespace Pinball
