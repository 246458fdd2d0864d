// Decoded sound held by the open device. Private to the engine.
#pragma once

#include <cstddef>

#include "Engine/Audio/SoundFile.h"

namespace Engine {

class SoundBuffer {
 public:
  explicit SoundBuffer(const Samples& samples);
  ~SoundBuffer();
  SoundBuffer(const SoundBuffer&) = delete;
  SoundBuffer& operator=(const SoundBuffer&) = delete;

  unsigned Id() const { return id_; }
  std::size_t Bytes() const { return bytes_; }
  float Seconds() const { return seconds_; }

 private:
  unsigned id_ = 0;
  std::size_t bytes_;
  float seconds_;
};

}  // namespace Engine
