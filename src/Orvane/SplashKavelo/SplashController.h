// Runs the publisher's splash: applies the stored audio switches before anything sounds, waits, and moves on.
#pragma once

#include "Engine/Core/Component.h"

namespace Orvane::SplashKavelo {

class SplashController : public Component {
 public:
  bool goToNextScene = true;  // in the build list
  int sceneIdxToGo = 1;       // otherwise
  float secondsDelayToChangeScene = 0;

  void GoToScene();

 private:
  void OnCreate() override;
  Routine WaitAndGo();
};

}  // namespace Orvane::SplashKavelo
