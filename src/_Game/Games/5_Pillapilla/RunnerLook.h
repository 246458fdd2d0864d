// Shows what a runner is doing: its mood, its pace, which way it leans, its boots and its shield.
#pragma once

#include "Engine/Graphics/Particles.h"
#include "_Game/Games/5_Pillapilla/Ctrl_CorredorTag.h"
#include "_Game/Scripts/Tools/Hero.h"

namespace Pillapilla {

class RunnerLook : public Component {
 public:
  Ref<Ctrl_CorredorTag> runner;
  Ref<Hero> hero;
  Ref<GameObject> shield;
  Ref<Particles> dust;
  std::vector<Ref<GameObject>> boots;

 private:
  void OnLateFrame() override;
  void Lean(float pace);
};

}  // namespace Pillapilla
