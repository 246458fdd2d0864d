/*
 * Uploads decoded stereo samples to an OpenAL buffer, which lives as long as the object.
 */
#include "Engine/Audio/SoundBuffer.h"

#include <AL/al.h>

#include <span>

namespace Engine {

// Two values make a frame, so 88200 values at 44100 last one second.
SoundBuffer::SoundBuffer(const Samples& samples)
    : bytes_(std::span(samples.values).size_bytes()),
      seconds_(samples.rate > 0 ? static_cast<float>(samples.values.size() / 2) / samples.rate : 0) {
  alGenBuffers(1, &id_);
  alBufferData(id_, AL_FORMAT_STEREO16, samples.values.data(), static_cast<ALsizei>(bytes_), samples.rate);
}

SoundBuffer::~SoundBuffer() { alDeleteBuffers(1, &id_); }

}  // namespace Engine
