// The audio manager's three switches: stored as preferences, applied as mixer volumes.
#include "Engine/Storage/Preferences.h"
#include "Orvane/Audio/AudioManager.h"

namespace Orvane {
namespace {

constexpr int kChannelCount = static_cast<int>(AudioChannelType::Count);

float Decibels(bool on) { return on ? AudioManager::NORMAL_VOLUME_DB : AudioManager::MIN_VOLUME_DB; }

}  // namespace

void AudioManager::LoadSwitches() {
  // The exchange returns the old flag, so only the first call gets past this line.
  if (std::exchange(_switchesLoaded, true)) return;
  // Effects and music start out as on, so these two calls do nothing unless the stored switch is
  // off. SetAudio has no such check and always applies its value.
  SetSFX(IsSfxEnabled(), true);
  SetMusic(IsMusicEnabled(), true);
  SetAudio(IsAudioEnabled(), true);
}

// Coming back must not undo the player's choice of silence.
void AudioManager::OnAppFocus(bool hasFocus) { SetAudio(hasFocus && IsAudioEnabled(), false); }

// Raises its event even when the value is unchanged, as can happen on a change of focus. Without
// saving, only the live state changes, and the stored choice is there to return to.
void AudioManager::SetAudio(bool v, bool save) {
  _audioEnabled = v;
  ApplySwitch(AudioChannelType::general, v, save);
  OnSetAudio.Raise(v);
}

void AudioManager::SetSFX(bool v, bool save) {
  // The exchange stores the new value and compares the old one, so a repeated value neither saves
  // nor raises the event. Listeners already see the new state in sfxEnabled().
  if (std::exchange(_sfxEnabled, v) == v) return;
  _sfxJuke->mute = !v;
  ApplySwitch(AudioChannelType::SFX, v, save);
  OnSetSFX.Raise(v);
}

// Switching off does not stop a juke that is playing; the mixer only turns it down to -80 dB.
// StartActiveMusic reads _musicEnabled, so the new value has to be stored before it is called.
void AudioManager::SetMusic(bool v, bool save) {
  if (std::exchange(_musicEnabled, v) == v) return;
  // Music that was asked for while the channel was off has yet to begin.
  if (v && _activeMusicJuke && !_activeMusicJuke->Enabled()) StartActiveMusic();
  ApplySwitch(AudioChannelType::music, v, save);
  OnSetMusic.Raise(v);
}

// One index picks both the preference key and the mixer group, so the enum, PP_channel and the
// mixer's groups must keep the same order. Switching effects off with save stores 0 under "SFX"
// and sets group 1 to -80 dB.
void AudioManager::ApplySwitch(AudioChannelType type, bool v, bool save) {
  const int channelIdx = static_cast<int>(type);
  if (save) Preferences::SetInt(PP_channel[channelIdx], v);
  SetChannelVolume(channelIdx, Decibels(v));
}

bool AudioManager::ToggleAudio() {
  SetAudio(!_audioEnabled, true);
  return _audioEnabled;
}

bool AudioManager::ToggleSFX() {
  SetSFX(!_sfxEnabled, true);
  return _sfxEnabled;
}

bool AudioManager::ToggleMusic() {
  SetMusic(!_musicEnabled, true);
  return _musicEnabled;
}

bool AudioManager::IsChannelOn(AudioChannelType type) const {
  switch (type) {
    case AudioChannelType::general: return _audioEnabled;
    case AudioChannelType::SFX: return _sfxEnabled;
    case AudioChannelType::music: return _musicEnabled;
    default: return false;
  }
}

void AudioManager::ToggleChannel(AudioChannelType type) {
  if (type == AudioChannelType::general) ToggleAudio();
  if (type == AudioChannelType::SFX) ToggleSFX();
  if (type == AudioChannelType::music) ToggleMusic();
}

void AudioManager::SetChannelVolume(int channelIdx, float volumeDecibels) {
  _mixer->SetVolume(GetMixerVolumeParamName(_channels, channelIdx), volumeDecibels);
}

bool AudioManager::IsChannelEnabled(AudioChannelType type) {
  const auto channelIdx = static_cast<std::size_t>(type);
  // The unsigned cast turns a negative value into a huge one, so a single comparison rejects both
  // ends; Count, which is 3, is rejected too. Any stored number other than 1 means off.
  return channelIdx < PP_channel.size() && Preferences::GetInt(PP_channel[channelIdx], 1) == 1;
}

// Loads the mixer by itself, so it works without a manager. It follows the stored switches, not
// the live ones, which may differ while the app is out of focus.
void AudioManager::UpdateAudioMixerResource() {
  auto& mixer = AudioMixer::Load(AUDIO_MIXER_RESOURCE);
  const auto groups = mixer.Groups();
  for (int i = 0; i < kChannelCount; ++i) {
    mixer.SetVolume(GetMixerVolumeParamName(groups, i), Decibels(IsChannelEnabled(static_cast<AudioChannelType>(i))));
  }
}

// With no such group this is a name that the mixer refuses.
std::string AudioManager::GetMixerVolumeParamName(std::span<const AudioMixerGroup* const> groups, int channelIdx) {
  // The signed size keeps the comparison with an int index correct. A group named "Music" gives
  // "Volume - Music".
  const bool known = channelIdx >= 0 && channelIdx < std::ssize(groups);
  return VOLUME_PARAM_PREFIX + (known ? groups[channelIdx]->name : "");
}

}  // namespace Orvane
