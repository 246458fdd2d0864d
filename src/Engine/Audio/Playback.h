// One clip sounding on the device: a short one from the cache, a long one streamed from its file. Private to the
// engine.
#pragma once

#include <deque>
#include <memory>
#include <optional>

#include "Engine/Audio/SoundDevice.h"

namespace Engine {

class Playback {
 public:
  // Silent until the first Update.
  Playback(SoundDevice& device, const AudioClip& clip, bool loop);
  ~Playback();
  Playback(const Playback&) = delete;
  Playback& operator=(const Playback&) = delete;

  // Once a frame. False when the clip is over.
  bool Update(float gain, float pitch, bool paused);

 private:
  int Query(int property) const;
  void Refill();
  float QueuedSeconds() const;
  Samples NextPiece();

  unsigned source_ = 0;
  bool loop_;
  std::size_t pieceFrames_;
  std::shared_ptr<const SoundBuffer> effect_;
  std::optional<SoundFile> stream_;
  std::deque<SoundBuffer> queue_;
};

}  // namespace Engine
