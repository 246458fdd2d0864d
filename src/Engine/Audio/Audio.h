// Sound as a whole: the global pause, the device, and ways for tests to listen.
//
// On a virtual clock or with no sound card, sources keep time just the same but nothing is decoded.
#pragma once

#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Event.h"

class AudioSource;
namespace Engine {
class SoundDevice;
}

struct PlayedSound {
  AudioClip clip;
  float volume;  // before muting and the mixer
  float pitch;
  const AudioSource* source;
};

namespace Audio {

// Holds every sound where it is, those started meanwhile too. The time scale has no effect on sound.
void SetPaused(bool paused);
bool Paused();

// Raised whenever a source starts a clip, audible or not.
Event<const PlayedSound&>& OnPlay();

// For tests, on a virtual clock: mixes into memory, and Render gives the next stretch, left and right in turn.
inline constexpr int kLoopbackRate = 44100;
void UseLoopback();
std::vector<float> Render(double seconds);

// For sources. Null while there is none.
Engine::SoundDevice* Device();

// For the Runtime. The sound card is opened on another thread, once in a run.
void OpenDevice();
void SetInBackground(bool inBackground);

}  // namespace Audio
