/*
 * Plays music through one lasting source and each effect through a source made for it. The play
 * calls start sounds or note a change of music; OnFrame then does the work over time, lowering
 * volumes, removing finished effects and starting the next piece once the old one has faded. Music
 * and effects share one fade time. Manual sources are kept in a list of their own, which the frame
 * update does not touch.
 */
#include "_Game/Scripts/Tools/LegacyAudioManager.h"

#include <algorithm>

#include "Engine/Core/Random.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Core/Time.h"

namespace OLD {
namespace {

void PlayOn(AudioSource& source, const AudioClip& clip, float volume) {
  source.clip = clip;
  source.volume = volume;
  source.Play();
}

}  // namespace

void AudioManager::OnCreate() {
  // A later copy leaves before it adds a music source or listens for scene loads.
  if (Instance()) return Destroy();
  BecomeInstance();
  musicSource_ = Object().Add<AudioSource>();
  Scenes::OnLoaded().Add(*this, &AudioManager::OnSceneLoaded);
}

void AudioManager::OnFrame() {
  UpdateEffects();
  if (changingMusic_) UpdateMusicFade();
}

void AudioManager::OnSceneLoaded() {
  // Only marks the effects; UpdateEffects lowers their volume over the following frames.
  for (Effect& effect : fxSources_) effect.bajarVolumen = effect.sceneDependant;
}

void AudioManager::UpdateEffects() {
  std::erase_if(fxSources_, [](const Effect& effect) {
    // An empty reference is dropped first, because the lines below use the source.
    if (!effect.source) return true;
    const bool over = !effect.source->IsPlaying() || (effect.bajarVolumen && effect.source->volume <= 0);
    if (over) effect.source->Destroy();
    return over;
  });
  for (const Effect& effect : fxSources_) {
    float& volume = effect.source->volume;
    // Falls at a fixed rate, not in proportion: with a fade time of 0.3 a frame of 0.03 seconds
    // takes off 0.1, so an effect at volume 0.5 is silent after 0.15 seconds. The next update then
    // removes it.
    if (effect.bajarVolumen) volume = std::max(0.f, volume - Time::Delta() / fadeTimeInSeconds_);
  }
}

void AudioManager::PlayMusic(const AudioClip& clip, float playVolume) {
  // With nothing playing there is nothing to fade, so the clip starts at once.
  if (!IsMusicPlaying()) {
    PlayOn(*musicSource_, clip, playVolume);
  } else if (clip != musicSource_->clip) {
    BeginMusicFade(clip, playVolume);
  }
}

// The empty clip means that nothing follows the fade, so the volume passed with it goes unused.
void AudioManager::StopMusic(bool withFade) { withFade ? BeginMusicFade({}, 1) : musicSource_->Stop(); }

void AudioManager::ChangeMusicVolume(float volume) {
  if (IsMusicPlaying()) musicSource_->volume = volume;
}

void AudioManager::BeginMusicFade(const AudioClip& nextClip, float nextVolume) {
  nextMusicClip_ = nextClip;
  nextMusicVolume_ = nextVolume;
  startTime_ = Time::Now();
  changingMusic_ = true;
}

void AudioManager::UpdateMusicFade() {
  // Subtracts as doubles and narrows only the small difference, so precision does not suffer as
  // the clock grows. After 0.15 of 0.3 seconds t is 0.5, and so is the volume.
  const float t = static_cast<float>(Time::Now() - startTime_) / fadeTimeInSeconds_;
  changingMusic_ = t < 1;
  musicSource_->volume = changingMusic_ ? 1 - t : 0;
  if (changingMusic_) return;

  musicSource_->Stop();
  // PlayOn sets the volume afresh, which matters because the fade has left the source at 0.
  if (nextMusicClip_) PlayOn(*musicSource_, nextMusicClip_, nextMusicVolume_);
}

Ref<AudioSource> AudioManager::PlaySound(const AudioClip& clip, float playVolume, bool sceneDependant) {
  auto& source = Object().Add<AudioSource>();
  PlayOn(source, clip, playVolume);
  fxSources_.push_back({source, sceneDependant});
  return source;
}

Ref<AudioSource> AudioManager::PlaySound(const Audio& audio, bool sceneDependant) {
  return PlaySound(audio.audioclip, audio.volume, sceneDependant);
}

Ref<AudioSource> AudioManager::PlaySound(std::span<const Audio> audios, bool sceneDependant) {
  // An empty list gives a null reference and plays nothing; otherwise one entry is picked at
  // random.
  return audios.empty() ? nullptr : PlaySound(Random::Looks().Pick(audios), sceneDependant);
}

bool AudioManager::StopSound(Ref<AudioSource> source) {
  const bool found = source && std::ranges::count(fxSources_, source, &Effect::source);
  // Only stops the sound. The entry stays until UpdateEffects finds the source silent and destroys
  // it.
  if (found) source->Stop();
  return found;
}

Ref<AudioSource> AudioManager::PlayManualSound(const AudioClip& clip, Ref<AudioSource> source, float playVolume) {
  // A new source is put in the list right away, so it passes the ownership check that follows.
  if (!source) source = fxSourcesManual_.emplace_back(Object().Add<AudioSource>());
  if (!IsManual(source)) return nullptr;
  PlayOn(*source, clip, playVolume);
  return source;
}

bool AudioManager::DeleteManualAudioSource(Ref<AudioSource> source) {
  if (!IsManual(source)) return false;
  source->Destroy();
  std::erase(fxSourcesManual_, source);
  return true;
}

bool AudioManager::IsManual(Ref<AudioSource> source) const {
  // A null reference gives false, so callers may use the source once this returns true.
  return source && std::ranges::count(fxSourcesManual_, source);
}

}  // namespace OLD
