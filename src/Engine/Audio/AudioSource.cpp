/*
 * Keeps a list of voices, one for each sound under way, and moves them on once a frame. With a
 * device, a voice is played by a Playback, which also tells when it is over. Without one, the
 * voice counts down the clip's length, so that sources start and finish just the same.
 */
#include "Engine/Audio/AudioSource.h"

#include <algorithm>

#include "Engine/Audio/Audio.h"
#include "Engine/Audio/Playback.h"
#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

using Engine::Playback;
using Engine::SoundDevice;

namespace {

constexpr std::size_t kMostVoices = 16;  // beyond this the oldest one-shot gives way
constexpr float kLowestPitch = 0.01f;

}  // namespace

struct AudioSource::Voice {
  AudioClip clip;
  bool loop = false;
  float volumeScale = 1;
  std::optional<float> oneShotPitch;
  float secondsLeft = clip.Length();   // counts only while there is no device
  std::unique_ptr<Playback> playback;  // only once there is one

  bool IsOneShot() const { return oneShotPitch.has_value(); }
};

AudioSource::AudioSource() = default;
AudioSource::~AudioSource() = default;

void AudioSource::Play() {
  voices_.remove_if([](const Voice& voice) { return !voice.IsOneShot(); });
  Begin({.clip = clip, .loop = loop});
}

void AudioSource::PlayOneShot(const AudioClip& oneShot, float volumeScale) {
  Begin({.clip = oneShot, .volumeScale = volumeScale, .oneShotPitch = pitch});
}

void AudioSource::Stop() { voices_.clear(); }
bool AudioSource::IsPlaying() const { return !voices_.empty(); }

void AudioSource::Begin(Voice voice) {
  // A clip with no name or no readable file has length 0 and never becomes a voice, so no event is
  // raised for it.
  if (!Enabled() || !Object().Active() || voice.secondsLeft == 0) return;
  // Play removes its earlier voice before it begins another, so at most one voice is not a
  // one-shot. A full list therefore has a one-shot to erase, and the first found is the oldest.
  if (voices_.size() >= kMostVoices) voices_.erase(std::ranges::find_if(voices_, &Voice::IsOneShot));

  // Taken before the voice is moved from, and a copy, so it stays good even if a listener stops
  // this source.
  const PlayedSound played{voice.clip, volume * voice.volumeScale, pitch, this};
  voices_.push_back(std::move(voice));
  Audio::OnPlay().Raise(played);
}

void AudioSource::OnLateFrame() {
  for (auto voice = voices_.begin(); voice != voices_.end();) {
    voice = Advance(*voice) ? std::next(voice) : voices_.erase(voice);
  }
}

// False when the voice is over.
bool AudioSource::Advance(Voice& voice) const {
  // The floor keeps a pitch of zero or less from halting the countdown or running it backwards.
  const float speed = std::max(voice.oneShotPitch.value_or(pitch), kLowestPitch);
  SoundDevice* device = Audio::Device();
  if (!device) {
    // At pitch 2 a clip of 3 seconds is over in 1.5.
    if (!Audio::Paused()) voice.secondsLeft -= Time::RealDelta() * speed;
    return voice.loop || voice.secondsLeft > 0;
  }

  // A voice that began before the device was there starts its clip from the beginning here.
  if (!voice.playback) voice.playback = std::make_unique<Playback>(*device, voice.clip, voice.loop);
  const float gain = mute ? 0 : Clamp01(volume * voice.volumeScale * (output ? output->Gain() : 1));
  return voice.playback->Update(gain, speed, Audio::Paused());
}
