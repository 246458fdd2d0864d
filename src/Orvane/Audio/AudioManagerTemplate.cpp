/*
 * Assembles the sound service on one object: a library that takes over the given assets, the
 * manager, and the jukes wired to the mixer's groups. The groups must be stored before the first
 * juke is added, because each juke looks up its output there.
 */
#include "Orvane/Audio/AudioManagerTemplate.h"

#include "Orvane/Audio/AudioManager.h"

namespace Orvane {
namespace {

constexpr int kMusicJukes = 2;
constexpr int kPitchedJukes = 8;

AudioSource& AddJuke(AudioManager& manager, AudioChannelType channel) {
  auto& juke = manager.Object().Add<AudioSource>();
  const auto group = static_cast<std::size_t>(channel);
  // If the mixer has too few groups, the juke keeps its default output.
  if (group < manager._channels.size()) juke.output = manager._channels[group];
  // Music repeats until it is stopped, while effects play once.
  juke.loop = channel == AudioChannelType::music;
  return juke;
}

}  // namespace

void BuildAudioManager(GameObject& object, std::vector<AudioAsset> library) {
  auto& sounds = object.Add<AudioLibrary>();
  sounds._audioAssets = std::move(library);

  auto& manager = object.Add<AudioManager>();
  manager._audioLibrary = sounds;
  manager._mixer = &AudioMixer::Load(AudioManager::AUDIO_MIXER_RESOURCE);
  manager._channels = manager._mixer->Groups();
  manager._sfxJuke = AddJuke(manager, AudioChannelType::SFX);
  for (int i = 0; i < kPitchedJukes; ++i) manager._sfxPitchedJukes.push_back(AddJuke(manager, AudioChannelType::SFX));
  for (int i = 0; i < kMusicJukes; ++i) manager._musicJukes.push_back(AddJuke(manager, AudioChannelType::music));
}

}  // namespace Orvane
