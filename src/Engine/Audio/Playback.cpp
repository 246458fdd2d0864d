#include "Engine/Audio/Playback.h"

#include <AL/alext.h>

#include <cmath>

namespace Engine {

namespace {

// A second of sound is decoded ahead, which carries music across a scene load. A piece is sized by the device's rate,
// which is known, and not by the one in the file's header.
constexpr float kPieceSeconds = 0.1f, kSecondsAhead = 1;

}  // namespace

Playback::Playback(SoundDevice& device, const AudioClip& clip, bool loop)
    : loop_(loop), pieceFrames_(static_cast<std::size_t>(std::ceil(kPieceSeconds * device.Rate()))) {
  alGenSources(1, &source_);
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  if (clip.Length() > SoundDevice::kLongestEffect) {
    stream_.emplace(clip);
  } else {
    effect_ = device.Effect(clip);
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(effect_->Id()));
    alSourcei(source_, AL_LOOPING, loop);
  }
}

Playback::~Playback() { alDeleteSources(1, &source_); }

bool Playback::Update(float gain, float pitch, bool paused) {
  if (stream_) Refill();
  const int state = Query(AL_SOURCE_STATE);
  if (stream_ ? queue_.empty() : state == AL_STOPPED) return false;

  alSourcef(source_, AL_GAIN, gain);
  alSourcef(source_, AL_PITCH, pitch);
  if (paused && state == AL_PLAYING) alSourcePause(source_);
  if (!paused && state != AL_PLAYING) alSourcePlay(source_);
  return true;
}

// A source that the device refused reads as stopped.
int Playback::Query(int property) const {
  ALint value = property == AL_SOURCE_STATE ? AL_STOPPED : 0;
  alGetSourcei(source_, property, &value);
  return value;
}

void Playback::Refill() {
  const bool ranDry = Query(AL_SOURCE_STATE) == AL_STOPPED;
  for (int played = Query(AL_BUFFERS_PROCESSED); played > 0; --played) {
    ALuint id = 0;
    alSourceUnqueueBuffers(source_, 1, &id);
    queue_.pop_front();
  }
  // A stopped source counts whatever it is given as played already.
  if (ranDry) alSourceRewind(source_);

  while (QueuedSeconds() < kSecondsAhead) {
    const Samples piece = NextPiece();
    if (piece.values.empty()) break;
    const ALuint id = queue_.emplace_back(piece).Id();
    alSourceQueueBuffers(source_, 1, &id);
  }
}

float Playback::QueuedSeconds() const {
  float seconds = 0;
  for (const SoundBuffer& piece : queue_) seconds += piece.Seconds();
  return seconds;
}

Samples Playback::NextPiece() {
  Samples piece = stream_->Read(pieceFrames_);
  if (!piece.values.empty() || !loop_) return piece;
  stream_->Rewind();
  return stream_->Read(pieceFrames_);
}

}  // namespace Engine
