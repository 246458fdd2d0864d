/*
 * Finds a clip's file among the assets and measures its length, keeping the result by name for the
 * rest of the run.
 */
#include "Engine/Audio/AudioClip.h"

#include <unordered_map>

#include "Engine/Audio/SoundFile.h"
#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Storage/Assets.h"

namespace {

struct KnownLengths {
  std::unordered_map<std::string, float> byName;
};

float Measure(const AudioClip& clip) {
  const float length = SoundFile(clip).Length();
  if (length == 0) Log::Error("[AudioClip] audio/{}.ogg is missing or cannot be read", clip.name);
  return length;
}

}  // namespace

std::optional<std::filesystem::path> AudioClip::File() const { return Assets::Find("audio/" + name + ".ogg"); }

float AudioClip::Length() const {
  if (name.empty()) return 0;
  auto& lengths = PerRun<KnownLengths>().byName;
  const auto known = lengths.find(name);
  // A length of 0 is kept as well, so a bad file is opened and logged only once.
  return known != lengths.end() ? known->second : lengths[name] = Measure(*this);
}
