// Decodes a clip's file, a piece at a time. One that cannot be opened is empty, and so is one whose header claims a
// rate or a number of channels that no sound device plays: what is decoded is sized by the header, which may lie.
#pragma once

#include <cstdint>
#include <filesystem>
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
  static constexpr int kLowestRate = 8000, kHighestRate = 192000;  // frames a second
  static constexpr int kMostChannels = 8;

  explicit SoundFile(const AudioClip& clip);
  explicit SoundFile(const std::filesystem::path& path);
  ~SoundFile();

  float Length() const;
  int Rate() const;

  // Up to that many frames; none once the end is reached.
  Samples Read(std::size_t frames);
  void Rewind();

 private:
  std::unique_ptr<SndfileHandle> file_;
};
