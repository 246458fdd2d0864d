// An entry of the sound library: a clip under an id, with the volume and pitch at which it is played.
#pragma once

#include <string>

#include "Engine/Audio/AudioClip.h"
#include "Engine/Core/Math.h"
#include "Engine/Core/Random.h"

namespace Orvane {

struct AudioOptions {
  float volume = 1;
  Vec2 pitchRange{1, 1};  // from x to y

  float randomPitch() const { return Random::Looks().Float(pitchRange.x, pitchRange.y); }
};

struct AudioAsset {
  std::string name;
  AudioClip clip;
  AudioOptions options;
};

}  // namespace Orvane
