/*
 * Copies the asset list into a map by name on creation, so later changes to the list are not seen.
 * Lookups return pointers into that map, and an entry without a clip is still returned, after its
 * warning.
 */
#include "Orvane/Audio/AudioLibrary.h"

#include "Engine/Core/Log.h"

namespace Orvane {

void AudioLibrary::OnCreate() {
  for (const AudioAsset& asset : _audioAssets) {
    if (_audioAssetDictionary.emplace(asset.name, asset).second) continue;
    Log::Error("[AudioLibrary] Audio asset \"{}\" is listed twice; the rest of the list is ignored", asset.name);
    return;
  }
}

const AudioAsset* AudioLibrary::Get(std::string_view id) const {
  const auto entry = _audioAssetDictionary.find(id);
  if (entry == _audioAssetDictionary.end()) {
    Log::Warning("Audio asset \"{}\" doesn't exist.", id);
    return nullptr;
  }
  if (!entry->second.clip) Log::Warning("Audio asset \"{}\" clip is null.", id);
  return &entry->second;
}

}  // namespace Orvane
