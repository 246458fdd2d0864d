// Lets an animation's events play library sounds.
#pragma once

#include "Orvane/Audio/AudioManager.h"

namespace Orvane {

class AnimatorSound : public Component {
 public:
  void PlaySound(std::string_view soundName) { AudioManager::Instance()->PlaySound(soundName, 1); }
};

}  // namespace Orvane
