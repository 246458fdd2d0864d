// The 3-2-1 countdown ("cuenta atrás"). Its animation drives it, and stands still while the match is paused.
#pragma once

#include "Engine/Core/Component.h"

class Animator;

class Ctrl_CuentaAtras : public Component {
 public:
  Ref<Animator> animator;

  // The animation calls these at each number, and at its end.
  void SonidoTick();
  void CuentaAtrasTerminada() { Start(EsperarYOcultar()); }

 private:
  void OnCreate() override;
  void OnFrame() override;
  Routine EsperarYOcultar();  // "wait and hide"
};
