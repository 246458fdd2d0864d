#include "Engine/Audio/SoundFile.h"

#include <algorithm>
#include <sndfile.hh>

#include "Engine/Storage/Files.h"

namespace {

// Lossy decoding may overshoot full scale, which must clip and not wrap around.
std::int16_t Quantize(float sample) { return static_cast<std::int16_t>(std::clamp(sample, -1.f, 1.f) * INT16_MAX); }

// Neither a rate nor a number of channels that no device plays, nor a stream of unknown length, which counts the
// largest number of frames.
bool IsPlayable(const SndfileHandle& file) {
  const bool rate = file.samplerate() >= SoundFile::kLowestRate && file.samplerate() <= SoundFile::kHighestRate;
  const bool channels = file.channels() >= 1 && file.channels() <= SoundFile::kMostChannels;
  return !file.error() && file.frames() != SF_COUNT_MAX && rate && channels;
}

}  // namespace

SoundFile::SoundFile(const AudioClip& clip) : SoundFile(clip.File().value_or(std::filesystem::path())) {}

// The decoder opens the file itself, and would wait for good on a pipe in its place.
SoundFile::SoundFile(const std::filesystem::path& path) {
  if (!path.empty() && !Files::CheckRegular(path)) file_ = std::make_unique<SndfileHandle>(path.c_str());
  if (file_ && !IsPlayable(*file_)) file_.reset();
}

SoundFile::~SoundFile() = default;

float SoundFile::Length() const { return file_ ? static_cast<float>(file_->frames()) / file_->samplerate() : 0; }
int SoundFile::Rate() const { return file_ ? file_->samplerate() : 0; }

Samples SoundFile::Read(std::size_t frames) {
  if (!file_) return {};
  const int channels = file_->channels();
  std::vector<float> decoded(frames * channels);
  const sf_count_t read = file_->readf(decoded.data(), static_cast<sf_count_t>(frames));

  Samples samples{std::vector<std::int16_t>(read * 2), file_->samplerate()};
  const int right = channels > 1 ? 1 : 0;
  for (sf_count_t frame = 0; frame < read; ++frame) {
    samples.values[frame * 2] = Quantize(decoded[frame * channels]);
    samples.values[frame * 2 + 1] = Quantize(decoded[frame * channels + right]);
  }
  return samples;
}

void SoundFile::Rewind() {
  if (file_) file_->seek(0, SEEK_SET);
}
