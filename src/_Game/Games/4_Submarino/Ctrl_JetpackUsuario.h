// A pilot: it passes its gains and losses to the controller, and flies itself when it is the computer's.
#pragma once

#include <vector>

#include "Engine/Core/GameObject.h"

namespace Submarino {

class Ctrl_DetectorIAJetpack;
class Ctrl_GameJetpack;

// Its object also carries a Body, and the HoldWhilePaused that keeps its place and speed through a pause.
class Ctrl_JetpackUsuario : public Component {
 public:
  int iJugador = 1;  // "player"
  Ref<Ctrl_GameJetpack> game;
  bool cpu = false;
  float fActualizarCpu = 0.4f;                              // seconds between two decisions
  double ultimaActCpu = 0;                                  // when the last was taken
  float alturaObjCPU = 0;                                   // "target height"
  std::vector<Ref<Ctrl_DetectorIAJetpack>> lDetectoresCPU;  // of equally good ones, the first wins

  void AddPunto();
  void QuitarPuntos();

  // One decision: heads for the sensor that is worth most.
  void ActualizarCpu();

 private:
  void OnFirstFrame() override { originPosition = Object().LocalPosition(); }
  void OnFrame() override;

  Vec2 originPosition{};
};

}  // namespace Submarino
