// A goal ("meta"): the player who drags the rope's middle into it wins.
#pragma once

#include "Engine/Core/Log.h"
#include "Engine/Physics/ContactListener.h"
#include "_Game/Games/1_Sokatira/Ctrl_GameTugWar.h"

namespace Sokatira {

class Ctrl_MetaTugWar : public Component, public ContactListener {
 public:
  int iJugador = 1;
  Ref<Ctrl_GameTugWar> ctrl_GameTugWar;

 private:
  void OnTriggerEnter(GameObject&) override {
    Log::Info(">>Gana jugador {}", iJugador);
    ctrl_GameTugWar->TerminarPartida(iJugador);
  }
};

}  // namespace Sokatira
