// Plays its own clip, and any number of one-shots over it. Disabled or inactive, it stops and starts nothing.
#pragma once

#include <list>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Audio/AudioMixer.h"
#include "Engine/Core/Component.h"

class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  // Play reads these two.
  AudioClip clip;
  bool loop = false;

  // These reach what is already sounding, except that a one-shot keeps the pitch at which it began.
  float volume = 1;
  float pitch = 1;
  bool mute = false;
  const AudioMixerGroup* output = nullptr;

  // From the beginning, in place of what an earlier Play started.
  void Play();
  void PlayOneShot(const AudioClip& oneShot, float volumeScale = 1);

  // These take in the one-shots.
  void Stop();
  bool IsPlaying() const;

 private:
  struct Voice;

  void OnLateFrame() override;
  void OnDisable() override { Stop(); }

  void Begin(Voice voice);
  bool Advance(Voice& voice) const;

  std::list<Voice> voices_;  // oldest first
};
