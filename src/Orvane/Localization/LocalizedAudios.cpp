/*
 * Resolves every listed key to a clip ahead of time, so that Get only searches a map. The first
 * frame fills the map and subscribes, and each language change fills it again. The Localization
 * service must exist by that first frame.
 */
#include "Orvane/Localization/LocalizedAudios.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Orvane/Localization/Localization.h"

namespace Orvane {
namespace {

AudioClip NotFound(const std::string& key) {
  Log::Warning("Localized Audio with key \"{}\" not found.", key);
  return {};
}

}  // namespace

void LocalizedAudios::OnFirstFrame() {
  LoadLocalizedAudios();
  Localization::Instance()->OnChangeLanguage.Add(*this, &LocalizedAudios::LoadLocalizedAudios);
}

void LocalizedAudios::LoadLocalizedAudios() {
  for (const std::string& key : _keysList) _localizedAudiosDictionary[key] = LoadAudioClip(key);
}

AudioClip LocalizedAudios::LoadAudioClip(const std::string& key) const {
  const std::size_t index = std::ranges::find(_keysList, key) - _keysList.begin();
  // An unknown key gets the index one past the last key. Taking the smaller size also catches a
  // key that has no path at its index.
  if (index >= std::min(_keysList.size(), _pathsList.size())) return NotFound(key);
  const std::string& path = _pathsList[index];

  const SystemLanguage language = Localization::Instance()->language();
  if (AudioClip clip = ClipIn(language, path); clip.Exists()) return clip;
  Log::Warning("AudioClip with key \"{}\" and path \"{}\" does not exist in {}. Getting AudioClip in {}.", key, path,
               LanguageName(language), LanguageName(_defaultLanguage));

  if (AudioClip clip = ClipIn(_defaultLanguage, path); clip.Exists()) return clip;
  Log::Error("AudioClip with key \"{}\" was deleted. Please use 'Load Audio Paths' Editor Button.", key);
  // The empty clip is still stored under its key, so Get returns it without a further warning.
  return {};
}

AudioClip LocalizedAudios::Get(const std::string& key) const {
  // Before the first load the map is empty, and each key counts as not found.
  const auto entry = _localizedAudiosDictionary.find(key);
  return entry == _localizedAudiosDictionary.end() ? NotFound(key) : entry->second;
}

AudioClip LocalizedAudios::ClipIn(SystemLanguage language, const std::string& path) const {
  return {fmt::format("{}/{}/{}", _localizedAudiosDirectoryName, LanguageName(language), path)};
}

}  // namespace Orvane
