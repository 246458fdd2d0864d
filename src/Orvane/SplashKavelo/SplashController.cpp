/*
 * Updates the audio mixer on creation, then loads another scene after a delay in game time.
 */
#include "Orvane/SplashKavelo/SplashController.h"

#include "Engine/Core/Scenes.h"
#include "Orvane/Audio/AudioManager.h"

namespace Orvane::SplashKavelo {

void SplashController::OnCreate() {
  AudioManager::UpdateAudioMixerResource();
  Start(WaitAndGo());
}

Routine SplashController::WaitAndGo() {
  co_await Seconds(secondsDelayToChangeScene);
  GoToScene();
}

// With goToNextScene set, scene 0 leads to scene 1.
void SplashController::GoToScene() { Scenes::Load(goToNextScene ? Scenes::ActiveIndex() + 1 : sceneIdxToGo); }

}  // namespace Orvane::SplashKavelo
