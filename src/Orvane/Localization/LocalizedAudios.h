// Keeps one clip for each key in the current language, from assets/audio/<directory>/<language>/<path>.ogg.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Audio/AudioClip.h"
#include "Orvane/Localization/SystemLanguage.h"
#include "Orvane/Utility/Singleton.h"

namespace Orvane {

class LocalizedAudios : public Singleton<LocalizedAudios> {
 public:
  std::string _localizedAudiosDirectoryName = "LocalizedAudios";
  SystemLanguage _defaultLanguage = SystemLanguage::English;  // stands in where a language lacks a clip
  std::vector<std::string> _keysList;
  std::vector<std::string> _pathsList;  // one for each key

  void LoadLocalizedAudios();
  AudioClip LoadAudioClip(const std::string& key) const;
  AudioClip Get(const std::string& key) const;

 private:
  void OnFirstFrame() override;
  AudioClip ClipIn(SystemLanguage language, const std::string& path) const;

  std::map<std::string, AudioClip> _localizedAudiosDictionary;
};

}  // namespace Orvane
