// The app's language service: which language is current, and the text of each code in it.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Engine/Core/Event.h"
#include "Orvane/Localization/TextsContainer.h"
#include "Orvane/Utility/Singleton.h"

namespace Orvane {

class Localization : public Singleton<Localization> {
 public:
  static constexpr const char* PP_LANGUAGE = "Language";

  struct FallbackLanguage {
    SystemLanguage missingLanguage;
    SystemLanguage fallbackLanguage;
  };

  bool _reloadLanguageListOnStart = false;                          // offer the table's languages instead of these
  std::vector<SystemLanguage> _languages{SystemLanguage::English};  // never empty
  std::vector<FallbackLanguage> _fallbackLanguages;
  std::vector<std::string> textsResources{"Texts"};  // earlier tables win

  // Not raised for the language chosen at the start.
  Event<> OnChangeLanguage;

  SystemLanguage language() const { return _language; }
  SystemLanguage previousLanguage() const { return _previousLanguage; }
  const std::vector<SystemLanguage>& languages() const { return _languages; }

  // With no text in the language or its fallbacks, the result is a marker that names the code.
  std::string GetText(std::string_view textCode) const { return GetText(_language, textCode); }
  std::string GetText(SystemLanguage lang, std::string_view textCode) const;

  void SetLanguage(SystemLanguage languageCode);
  void OffsetLanguage(int offset);
  void NextLanguage() { OffsetLanguage(1); }
  void PrevLanguage() { OffsetLanguage(-1); }

  // -1 for a language that is not offered.
  int GetLanguageIdx(SystemLanguage lang) const;

  // The device's if it is offered, or else English.
  SystemLanguage GetSystemLanguage() const;

  void LoadPlayerPrefs();
  void SavePlayerPrefs() const;

  void Add(const Texts::TextTable& csvFile, const std::string& codePrefix) { _texts.Merge(csvFile, codePrefix); }
  Texts::TextsContainer ReadTextResources() const { return ReadTextResources(textsResources); }
  static Texts::TextsContainer ReadTextResources(const std::vector<std::string>& names);

 private:
  void OnCreate() override;

  SystemLanguage _language = SystemLanguage::Unknown;
  SystemLanguage _previousLanguage = SystemLanguage::Unknown;
  Texts::TextsContainer _texts;
  std::map<SystemLanguage, SystemLanguage> _fallbackLanguagesDic;
};

}  // namespace Orvane
