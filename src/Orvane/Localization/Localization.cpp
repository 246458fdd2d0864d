/*
 * Keeps the current language, its saved preference and the merged text tables. At the start it
 * restores the language, reads the tables and turns the fallback list into a map, which GetText
 * then follows from language to language. Changes go through SetLanguage, which tells the
 * listeners and saves.
 */
#include "Orvane/Localization/Localization.h"

#include <fmt/format.h>

#include <algorithm>

#include "Engine/Storage/Preferences.h"

namespace Orvane {

void Localization::OnCreate() {
  RegisterInstance();
  LoadPlayerPrefs();
  _texts = ReadTextResources();

  // An unreadable table must not leave the app with no language to offer.
  if (_reloadLanguageListOnStart && !_texts.GetLanguages().empty()) _languages = _texts.GetLanguages();
  // emplace keeps the first fallback listed for a language and ignores later ones.
  for (const auto& [missing, fallback] : _fallbackLanguages) _fallbackLanguagesDic.emplace(missing, fallback);
}

std::string Localization::GetText(SystemLanguage lang, std::string_view textCode) const {
  // An unknown code gets its own marker, distinct from the one below for a code that has no text
  // in the languages tried.
  if (!_texts.GetTextCodeLanguagesDictionary(textCode)) return fmt::format("'{}' NOT FOUND", textCode);

  // A chain with more steps than there are fallbacks is going round in a circle.
  for (std::size_t step = 0; step <= _fallbackLanguagesDic.size(); ++step) {
    if (std::string text; _texts.TryGetText(lang, textCode, text)) return text;
    const auto fallback = _fallbackLanguagesDic.find(lang);
    if (fallback == _fallbackLanguagesDic.end()) break;
    lang = fallback->second;
  }
  return fmt::format("'{}' not valid SystemLanguage", textCode);
}

void Localization::SetLanguage(SystemLanguage languageCode) {
  if (languageCode == _language) return;
  // Both languages are updated before the event, so listeners can already read the new one and the
  // previous one.
  _previousLanguage = std::exchange(_language, languageCode);
  OnChangeLanguage.Raise();
  SavePlayerPrefs();
}

void Localization::OffsetLanguage(int offset) {
  const auto count = std::ssize(_languages);
  // Adding count keeps the sum from going below zero, even for an index of -1. With eight
  // languages, -1 from index 0 gives (-1 + 0 + 8) % 8 = 7, the last.
  SetLanguage(_languages[(offset % count + GetLanguageIdx(_language) + count) % count]);
}

int Localization::GetLanguageIdx(SystemLanguage lang) const {
  const auto found = std::ranges::find(_languages, lang);
  return found == _languages.end() ? -1 : static_cast<int>(found - _languages.begin());
}

SystemLanguage Localization::GetSystemLanguage() const {
  const SystemLanguage device = DeviceLanguage();
  return GetLanguageIdx(device) >= 0 ? device : SystemLanguage::English;
}

void Localization::LoadPlayerPrefs() {
  _language = static_cast<SystemLanguage>(Preferences::GetInt(PP_LANGUAGE, static_cast<int>(GetSystemLanguage())));
  // A saved language may not be on the list, in which case the first one on it is used.
  if (GetLanguageIdx(_language) < 0) _language = _languages.front();
}

void Localization::SavePlayerPrefs() const { Preferences::SetInt(PP_LANGUAGE, static_cast<int>(_language)); }

Texts::TextsContainer Localization::ReadTextResources(const std::vector<std::string>& names) {
  Texts::TextsContainer texts;
  for (const std::string& name : names) texts.Merge(Texts::TextTable::Load(name));
  return texts;
}

}  // namespace Orvane
