// The app's sound service: three channels that the player switches on and off, one music at a time, and effects.
#pragma once

#include <array>
#include <deque>
#include <span>

#include "Engine/Audio/AudioSource.h"
#include "Engine/Core/Event.h"
#include "Orvane/Audio/AudioLibrary.h"
#include "Orvane/Utility/Singleton.h"

namespace Orvane {

enum class AudioChannelType { general, SFX, music, Count };

class AudioManager : public Singleton<AudioManager> {
 public:
  static constexpr const char* AUDIO_MIXER_RESOURCE = "AudioManagerMixer";
  static constexpr const char* VOLUME_PARAM_PREFIX = "Volume - ";
  static constexpr float MIN_VOLUME_DB = -80;
  static constexpr float NORMAL_VOLUME_DB = 0;
  static constexpr std::array PP_channel{"Audio", "SFX", "Music"};  // preference keys, by channel

  // A juke is one of the fixed sources that all sounds share.
  AudioMixer* _mixer = nullptr;
  std::vector<const AudioMixerGroup*> _channels;  // by channel
  Ref<AudioLibrary> _audioLibrary;
  std::vector<Ref<AudioSource>> _musicJukes;  // at least two
  Ref<AudioSource> _sfxJuke;
  std::vector<Ref<AudioSource>> _sfxPitchedJukes;

  // Raised with the channel's new state.
  Event<bool> OnSetAudio, OnSetMusic, OnSetSFX;

  // Effects, by clip or by library id. Of a list, one is picked at random.
  void PlaySound(const AudioClip& clip, float volumeScale = 1) { PlaySound(clip, 1, volumeScale); }
  void PlaySound(const AudioClip& clip, float pitch, float volume);
  void PlaySound(std::span<const AudioClip> clips, float volumeScale = 1);
  void PlaySound(std::string_view id, float volumeScale = 1);
  void PlaySound(std::string_view audioAssetID, float pitch, float volumeScale);
  void PlaySound(std::span<const std::string> ids, float volumeScale = 1);
  void PlaySound(const AudioAsset& audioAsset, float volumeScale = 1);
  void PlayPitchedSound(std::string_view audioAssetID, float pitchScale);

  // Reaches the pitched pool only: library sounds of a fixed pitch and the music go on.
  void StopAllSounds();

  // Replaces the current music, and starts over even if it is the same.
  void PlayMusic(const AudioClip& clip, float playVolume = 1);
  void PlayMusic(std::string_view audioAssetID, float volumeScale = 1);
  void PlayMusicOneShot(const AudioClip& clip, float playVolume = 1);
  void StopMusic();

  // A source of the caller's own, not yet started.
  AudioSource& PlayManualSound(const AudioClip& clip, bool loop);
  void DeleteManualAudioSource(AudioSource& source) { source.Destroy(); }

  bool audioEnabled() const { return _audioEnabled; }
  bool sfxEnabled() const { return _sfxEnabled; }
  bool musicEnabled() const { return _musicEnabled; }
  void SetAudio(bool v, bool save);
  void SetSFX(bool v, bool save);
  void SetMusic(bool v, bool save);

  // These save, and return the new state.
  bool ToggleAudio();
  bool ToggleSFX();
  bool ToggleMusic();

  // The same by channel. A value that is no channel is off, and cannot be switched.
  bool IsChannelOn(AudioChannelType type) const;
  void ToggleChannel(AudioChannelType type);

  // Takes over the stored switches, once: on the first frame, or sooner for whoever must show them.
  void LoadSwitches();

  void SetChannelVolume(int channelIdx, float volumeDecibels);

  // The stored switches, which need no manager. One that was never stored is on.
  static bool IsChannelEnabled(AudioChannelType type);
  static bool IsAudioEnabled() { return IsChannelEnabled(AudioChannelType::general); }
  static bool IsSfxEnabled() { return IsChannelEnabled(AudioChannelType::SFX); }
  static bool IsMusicEnabled() { return IsChannelEnabled(AudioChannelType::music); }

  // Applies the stored switches to the mixer.
  static void UpdateAudioMixerResource();
  static std::string GetMixerVolumeParamName(std::span<const AudioMixerGroup* const> groups, int channelIdx);

 private:
  void OnCreate() override;
  void OnFirstFrame() override { LoadSwitches(); }
  void OnAppFocus(bool hasFocus) override;

  void ApplySwitch(AudioChannelType type, bool v, bool save);
  void StartActiveMusic();

  bool _switchesLoaded = false;
  bool _audioEnabled = true;
  bool _sfxEnabled = true;
  bool _musicEnabled = true;
  std::deque<Ref<AudioSource>> _musicJukesPriority;  // the idle ones, oldest first
  Ref<AudioSource> _activeMusicJuke;
  std::deque<Ref<AudioSource>> _sfxPitchedJukesPriority;
};

}  // namespace Orvane
