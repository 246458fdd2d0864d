// The open output, a sound card or a loopback, with the effects that have been decoded for it. Private to the engine.
#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "Engine/Audio/SoundBuffer.h"

namespace Engine {

class SoundDevice {
 public:
  // A clip up to this long is decoded whole and kept; a longer one is streamed.
  static constexpr float kLongestEffect = 3;  // seconds

  // Null if there is none. This can take long, so it may be called on any thread; the device comes suspended.
  static std::unique_ptr<SoundDevice> OpenSoundCard();
  static std::unique_ptr<SoundDevice> OpenLoopback(int rate);
  ~SoundDevice();

  // A suspended device mixes nothing and uses no processor time.
  void SetSuspended(bool suspended);

  // Frames a second.
  int Rate() const { return rate_; }

  // The whole of a short clip, decoded on first use; of a longer one, no more than an effect's longest.
  std::shared_ptr<const SoundBuffer> Effect(const AudioClip& clip);

  // The loopback's next frames, left and right in turn.
  std::vector<float> Render(int frames);

 private:
  struct Handles;

  explicit SoundDevice(std::unique_ptr<Handles> handles);
  void TrimEffects();

  std::unique_ptr<Handles> handles_;  // first, so that it outlives the buffers
  int rate_ = 0;
  std::unordered_map<std::string, std::shared_ptr<const SoundBuffer>> effects_;
};

}  // namespace Engine
