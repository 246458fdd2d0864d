/*
 * Looks up the audio source at creation, then on the first frame subscribes SetMute to the one
 * manager event that matches the channel.
 */
#include "Orvane/Audio/MuteAudioSource.h"

#include "Engine/Core/GameObject.h"

namespace Orvane {

void MuteAudioSource::OnCreate() { _audioSource = Object().Get<AudioSource>(); }

void MuteAudioSource::OnFirstFrame() {
  AudioManager& manager = *AudioManager::Instance();
  switch (_channelType) {
    case AudioChannelType::general: manager.OnSetAudio.Add(*this, &MuteAudioSource::SetMute); break;
    case AudioChannelType::SFX: manager.OnSetSFX.Add(*this, &MuteAudioSource::SetMute); break;
    case AudioChannelType::music: manager.OnSetMusic.Add(*this, &MuteAudioSource::SetMute); break;
    default: return;
  }
  // Applies the channel's present state at once, without waiting for the event to be raised.
  SetMute(manager.IsChannelOn(_channelType));
}

void MuteAudioSource::SetMute(bool enabled) {
  if (_audioSource) _audioSource->mute = !enabled;
}

}  // namespace Orvane
