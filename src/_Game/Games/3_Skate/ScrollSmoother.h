// Shows something that physics steps scroll leftwards as lying between its last two places, so that it does not judder.
#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"
#include "_Game/Scripts/GameManager/GameManager.h"

namespace Skate {

// Create it before any script whose step asks where the object is.
class ScrollSmoother : public Component {
 public:
  std::function<float()> rate;  // units a second

 private:
  void OnStep() override { Object().SetPose({}); }
  void OnLateFrame() override {
    const float ahead = Manager().pauseGame ? 0 : (1 - Time::StepFraction()) * Clock::kStep;
    Object().SetPose({.offset = {rate() * ahead, 0}});
  }
};

}  // namespace Skate
