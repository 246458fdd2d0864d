// The audio manager that Orvane::AudioManager replaced; no scene has one. Each effect gets a source of its own, and
// music fades out before the next begins.
#pragma once

#include <span>
#include <vector>

#include "Engine/Audio/AudioSource.h"
#include "Orvane/Utility/Singleton.h"

namespace OLD {

// Its Instance() is the first one created; later ones remove themselves.
class AudioManager : public Component, public Instanced<AudioManager> {
 public:
  struct Audio {
    AudioClip audioclip;
    float volume = 1;
  };

  float fadeTimeInSeconds_ = 0.3f;

  // Asking for the music that is playing does nothing.
  void PlayMusic(const AudioClip& clip, float playVolume);
  void StopMusic(bool withFade);
  bool IsMusicPlaying() const { return musicSource_->IsPlaying(); }
  void ChangeMusicVolume(float volume);

  // A scene-dependent effect fades out when the next scene loads. The source goes when its sound ends.
  Ref<AudioSource> PlaySound(const AudioClip& clip, bool sceneDependant) { return PlaySound(clip, 1, sceneDependant); }
  Ref<AudioSource> PlaySound(const AudioClip& clip, float playVolume, bool sceneDependant);
  Ref<AudioSource> PlaySound(const Audio& audio, bool sceneDependant);
  Ref<AudioSource> PlaySound(std::span<const Audio> audios, bool sceneDependant);
  bool StopSound(Ref<AudioSource> source);

  // A manual source stays until it is deleted. Given no source this makes one; given a foreign one it does nothing.
  Ref<AudioSource> PlayManualSound(const AudioClip& clip, Ref<AudioSource> source, float playVolume);
  bool IsManualSoundPlaying(Ref<AudioSource> source) const { return IsManual(source) && source->IsPlaying(); }
  bool DeleteManualAudioSource(Ref<AudioSource> source);

  // Sound is always on: this manager's switch does nothing.
  bool GetVolume() const { return true; }
  void ToggleVolume() {}
  void SetVolume(bool /*opt*/) {}

 private:
  struct Effect {
    Ref<AudioSource> source;
    bool sceneDependant;
    bool bajarVolumen = false;  // "turn the volume down": fading out
  };

  void OnCreate() override;
  void OnFrame() override;
  void OnSceneLoaded();

  void UpdateEffects();
  void BeginMusicFade(const AudioClip& nextClip, float nextVolume);
  void UpdateMusicFade();
  bool IsManual(Ref<AudioSource> source) const;

  std::vector<Effect> fxSources_;
  std::vector<Ref<AudioSource>> fxSourcesManual_;
  Ref<AudioSource> musicSource_;
  AudioClip nextMusicClip_;  // none to stop after the fade
  float nextMusicVolume_ = 1;
  bool changingMusic_ = false;
  double startTime_ = 0;
};

}  // namespace OLD
