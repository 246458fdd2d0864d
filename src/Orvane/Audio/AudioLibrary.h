// The sounds that scripts and animations ask for by id.
#pragma once

#include <map>
#include <string_view>
#include <vector>

#include "Engine/Core/Component.h"
#include "Orvane/Audio/AudioAsset.h"

namespace Orvane {

class AudioLibrary : public Component {
 public:
  // Names are unique: a repeated one is an error that ends the list.
  std::vector<AudioAsset> _audioAssets;

  // Null for an unknown id. That, and an entry with no clip, log a warning.
  const AudioAsset* Get(std::string_view id) const;

 private:
  void OnCreate() override;

  std::map<std::string, AudioAsset, std::less<>> _audioAssetDictionary;
};

}  // namespace Orvane
