// Decodes a clip's file, a piece at a time. One that cannot be opened is empty.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "Engine/Audio/AudioClip.h"

class SndfileHandle;

// Always left and right in turn, so that mono clips need no panning and play at the level at which they were made.
struct Samples {
  std::vector<std::int16_t> values;
  int rate = 0;
};

class SoundFile {
 public:
  explicit SoundFile(const AudioClip& clip);
  ~SoundFile();

  float Length() const;

  // Up to that many seconds of sound; none once the end is reached.
  Samples Read(float seconds);
  void Rewind();

 private:
  std::unique_ptr<SndfileHandle> file_;
};
