// Plays a clip when its object's button is clicked.
#pragma once

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Component.h"

namespace Orvane {

class OnClickAudioClip : public Component {
 public:
  AudioClip clip;

  void PlayClickSound();

 private:
  void OnCreate() override;
};

}  // namespace Orvane
