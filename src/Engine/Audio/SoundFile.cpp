#include "Engine/Audio/SoundFile.h"

#include <algorithm>
#include <cmath>
#include <sndfile.hh>

namespace {

// Lossy decoding may overshoot full scale, which must clip and not wrap around.
std::int16_t Quantize(float sample) { return static_cast<std::int16_t>(std::clamp(sample, -1.f, 1.f) * INT16_MAX); }

}  // namespace

SoundFile::SoundFile(const AudioClip& clip) {
  if (const auto path = clip.File()) file_ = std::make_unique<SndfileHandle>(path->c_str());
  if (file_ && (file_->error() || file_->frames() == SF_COUNT_MAX)) file_.reset();
}

SoundFile::~SoundFile() = default;

float SoundFile::Length() const { return file_ ? static_cast<float>(file_->frames()) / file_->samplerate() : 0; }

Samples SoundFile::Read(float seconds) {
  if (!file_) return {};
  const int channels = file_->channels();
  const auto wanted = static_cast<sf_count_t>(std::ceil(seconds * file_->samplerate()));
  std::vector<float> decoded(wanted * channels);
  const sf_count_t frames = file_->readf(decoded.data(), wanted);

  Samples samples{std::vector<std::int16_t>(frames * 2), file_->samplerate()};
  const int right = channels > 1 ? 1 : 0;
  for (sf_count_t frame = 0; frame < frames; ++frame) {
    samples.values[frame * 2] = Quantize(decoded[frame * channels]);
    samples.values[frame * 2 + 1] = Quantize(decoded[frame * channels + right]);
  }
  return samples;
}

void SoundFile::Rewind() {
  if (file_) file_->seek(0, SEEK_SET);
}
