// A cap's shooter ("tirador"): it hands the cap the finger that lands on it, or shoots for the computer.
#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"

namespace Chapas {

class Ctrl_Chapa;
class Ctrl_GameCapRace;

class Ctrl_TiradorChapas : public Component {
 public:
  // The force of a full shot, and the world units that the computer expects it to carry.
  static constexpr float kFullForce = 900, kReach = 5.968358f;

  Ref<Ctrl_GameCapRace> ctrl_GameCapRace;
  Ref<Ctrl_Chapa> chapa;
  Touch touchAct;  // of the drag
  bool cpuControlled = false;
  bool rotado = false;                   // its player sees the world turned by half a turn
  float fEsperaMin = 1, fEsperaMax = 2;  // the computer's wait before a shot
  float distMaxFuerzaMax = kReach;
  float fuerzaMax = kFullForce;
  bool cpuTirando = false;                               // the computer is about to shoot
  float fuerzaErrorMin = 0.75f, fuerzaErrorMax = 1.25f;  // its force is multiplied by something between these
  float errorAnguloMax = 35;                             // and its aim is off by up to this many degrees
  Ref<Camera> mainCamera;

  // The computer's target: of the checkpoints within reach, the nearest to the finish. Null if there is none.
  GameObject* CalcularCheckPointObj();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;

  void FollowFinger();
  void CatchFinger();
  void PlayComputer();
  Routine TiradaCPU();  // "the computer's shot"
  void ShootAt(const GameObject& target);
};

}  // namespace Chapas
