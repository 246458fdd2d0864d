// The computer's runner: it fetches the cap, runs away with it, or chases whoever has it.
#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Navigation/NavAgent.h"

namespace Pillapilla {

class Ctrl_CorredorTag;
class Ctrl_GameTag;

class IA_Corredor : public Component {
 public:
  // Looking for the cap, fleeing, chasing.
  enum class estado { buscando, escapando, persiguiendo };

  Ref<Ctrl_GameTag> ctrl_GameTag;  // if left empty, the one on the object named "Game"
  estado estadoAct = estado::buscando;
  std::vector<Ref<GameObject>> lPuntosEscape;  // where it flees to; at least one
  float distanciaVision = 0;                   // a boot this near draws a chase aside
  Vec2 goPosObj{};                             // where it is heading
  std::vector<bool> lCaminosBloqueados;        // "blocked ways"
  Ref<NavAgent> agente;
  float vMultiplicador = 1;  // of a player's speed

  void RecalcularPosObj();  // "pick a new target"
  void ActualizarEstado();  // "update the state"
  // "Rays so as not to crash": notes in which of eight directions something stands close by.
  void RayCastsParaNoChocar();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  Vec2 ChaseTarget() const;
  void ShowMovement();
  Ctrl_CorredorTag& Runner() const;
};

}  // namespace Pillapilla
