#include "Engine/Audio/Playback.h"

#include <AL/alext.h>

namespace Engine {

namespace {

constexpr float kLongestEffect = 3;  // seconds

// A second of sound is decoded ahead, which carries music across a scene load.
constexpr float kPieceSeconds = 0.1f;
constexpr std::size_t kPiecesAhead = 10;

}  // namespace

Playback::Playback(SoundDevice& device, const AudioClip& clip, bool loop) : loop_(loop) {
  alGenSources(1, &source_);
  alSourcei(source_, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
  if (clip.Length() > kLongestEffect) {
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

  while (queue_.size() < kPiecesAhead) {
    const Samples piece = NextPiece();
    if (piece.values.empty()) break;
    const ALuint id = queue_.emplace_back(piece).Id();
    alSourceQueueBuffers(source_, 1, &id);
  }
}

Samples Playback::NextPiece() {
  Samples piece = stream_->Read(kPieceSeconds);
  if (!piece.values.empty() || !loop_) return piece;
  stream_->Rewind();
  return stream_->Read(kPieceSeconds);
}

}  // namespace Engine
