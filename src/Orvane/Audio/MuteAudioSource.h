// Mutes its object's audio source while a channel is off.
#pragma once

#include "Orvane/Audio/AudioManager.h"

namespace Orvane {

class MuteAudioSource : public Component {
 public:
  AudioChannelType _channelType = AudioChannelType::general;

  void SetMute(bool enabled);

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  Ref<AudioSource> _audioSource;
};

}  // namespace Orvane
