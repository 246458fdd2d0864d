// Playing effects and music. The switches are in AudioManagerChannels.cpp.
#include "Orvane/Audio/AudioManager.h"

#include "Engine/Core/Scenes.h"

namespace Orvane {
namespace {

// The queue must not be empty. The reference is copied out first, since pop_front destroys the
// element.
Ref<AudioSource> TakeFront(std::deque<Ref<AudioSource>>& queue) {
  const Ref<AudioSource> front = queue.front();
  queue.pop_front();
  return front;
}

Routine DestroyWhenSilent(AudioSource* source) {
  co_await Until([source] { return !source->IsPlaying(); });
  source->Object().Destroy();
}

}  // namespace

void AudioManager::OnCreate() {
  RegisterInstance();
  _musicJukesPriority.assign(_musicJukes.begin(), _musicJukes.end());
  _sfxPitchedJukesPriority.assign(_sfxPitchedJukes.begin(), _sfxPitchedJukes.end());

  _sfxJuke->SetEnabled(_sfxEnabled);
  for (const auto& juke : _sfxPitchedJukes) juke->SetEnabled(_sfxEnabled);
  for (const auto& juke : _musicJukes) juke->SetEnabled(_musicEnabled);
}

// Pitch belongs to the source, so sounds of different pitch need separate jukes. The one taken
// goes straight to the back of the queue: in a pool of eight, the ninth sound gets the first juke
// again, whether or not that has finished.
void AudioManager::PlaySound(const AudioClip& clip, float pitch, float volume) {
  const auto juke = TakeFront(_sfxPitchedJukesPriority);
  _sfxPitchedJukesPriority.push_back(juke);
  juke->pitch = pitch;
  juke->PlayOneShot(clip, volume);
}

void AudioManager::PlaySound(std::span<const AudioClip> clips, float volumeScale) {
  if (!clips.empty()) PlaySound(Random::Looks().Pick(clips), volumeScale);
}

void AudioManager::PlaySound(std::string_view id, float volumeScale) {
  if (const auto* asset = _audioLibrary->Get(id)) PlaySound(*asset, volumeScale);
}

void AudioManager::PlaySound(std::string_view audioAssetID, float pitch, float volumeScale) {
  const auto* asset = _audioLibrary->Get(audioAssetID);
  if (asset) PlaySound(asset->clip, pitch, asset->options.volume * volumeScale);
}

void AudioManager::PlaySound(std::span<const std::string> ids, float volumeScale) {
  if (!ids.empty()) PlaySound(Random::Looks().Pick(ids), volumeScale);
}

void AudioManager::PlaySound(const AudioAsset& audioAsset, float volumeScale) {
  const AudioOptions& options = audioAsset.options;
  // A range such as 0.9 to 1.1 draws a new pitch for each play and needs a pooled juke. With equal
  // ends the shared juke will do, since one-shots can overlap on it.
  if (options.pitchRange.x == options.pitchRange.y) {
    _sfxJuke->PlayOneShot(audioAsset.clip, options.volume * volumeScale);
  } else {
    PlaySound(audioAsset.clip, options.randomPitch(), options.volume * volumeScale);
  }
}

void AudioManager::PlayPitchedSound(std::string_view audioAssetID, float pitchScale) {
  const auto* asset = _audioLibrary->Get(audioAssetID);
  // The scale multiplies the drawn pitch: a range of 1 to 1 with a scale of 1.5 plays at 1.5.
  if (asset) PlaySound(asset->clip, asset->options.randomPitch() * pitchScale, asset->options.volume);
}

void AudioManager::StopAllSounds() {
  for (const auto& juke : _sfxPitchedJukes) juke->Stop();
}

void AudioManager::PlayMusic(const AudioClip& clip, float playVolume) {
  // Stopping first returns the current juke to the back of the queue. With jukes A and B and A
  // playing, the queue goes from B to B, A, and the new music takes B.
  StopMusic();
  _activeMusicJuke = TakeFront(_musicJukesPriority);
  _activeMusicJuke->clip = clip;
  _activeMusicJuke->volume = playVolume;
  StartActiveMusic();
}

void AudioManager::StartActiveMusic() {
  // With music switched off, the juke stays active but disabled, which is how SetMusic recognises
  // music that it must start later.
  _activeMusicJuke->SetEnabled(_musicEnabled);
  _activeMusicJuke->Play();
}

void AudioManager::PlayMusic(std::string_view audioAssetID, float volumeScale) {
  if (const auto* asset = _audioLibrary->Get(audioAssetID)) PlayMusic(asset->clip, asset->options.volume * volumeScale);
}

void AudioManager::PlayMusicOneShot(const AudioClip& clip, float playVolume) {
  // Unlike PlayMusic, a one-shot asked for while music is off is dropped, not kept for later.
  if (!_musicEnabled) return;
  auto& source = Scenes::Root().AddChild("MusicOneShot").Add<AudioSource>();
  // Borrowing a music juke's output puts the one-shot under the same mixer group. StopMusic does
  // not reach it, as it is never the active juke.
  source.output = _musicJukes.front()->output;
  source.PlayOneShot(clip, playVolume);
  // Started after PlayOneShot, because the routine destroys the object as soon as it finds the
  // source silent.
  source.Start(DestroyWhenSilent(&source));
}

void AudioManager::StopMusic() {
  if (!_activeMusicJuke) return;
  _activeMusicJuke->Stop();
  _activeMusicJuke->SetEnabled(false);
  // Clearing the active juke as it is queued keeps a second StopMusic from queuing it twice.
  _musicJukesPriority.push_back(std::exchange(_activeMusicJuke, nullptr));
}

// The manager keeps no record of this source, so the caller must start it and later pass it to
// DeleteManualAudioSource.
AudioSource& AudioManager::PlayManualSound(const AudioClip& clip, bool loop) {
  auto& source = Object().Add<AudioSource>();
  source.clip = clip;
  source.loop = loop;
  return source;
}

}  // namespace Orvane
