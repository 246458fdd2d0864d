// A player's force meter: an arrow that sweeps ever faster, best tapped in the middle. It is the computer player too.
#pragma once

#include "Engine/Core/GameObject.h"

namespace Sokatira {

class Ctrl_GameTugWar;

class Ctrl_FuerzaTugWar : public Component {
 public:
  static constexpr float kAlreadyTapped = -1;
  // A tap whose quality is above these.
  static constexpr float kGood = 0.75f, kExcellent = 0.9f;

  Ref<GameObject> goFlecha;  // the arrow
  float movXMax = 0;         // it turns back this far from the middle
  float velMov = 0;          // its speed
  int iDir = 1;
  bool clicked = false;                      // in this pass
  std::vector<Ref<GameObject>> lParticulas;  // effects for a poor, a good and an excellent tap
  bool cpu = false;
  float pError = 0;  // how far the computer's timing may be off, as a share of its wait
  Ref<Ctrl_GameTugWar> ctrl_GameTugWar;

  // Uses up this pass, and gives the tap's quality: 1 in the middle and 0 at the ends.
  float ObtFuerzaClick();
  // "Speed up", at each end.
  void AumentarVelocidad();

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  Routine EsperarTapCPU();  // "wait for the computer's tap"
};

}  // namespace Sokatira
