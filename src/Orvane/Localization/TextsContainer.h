// Texts by code and language, merged from tables. The first definition of a code wins.
//
// A table's first line names a language for each column but the first; every other line is a code and its texts.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Orvane/Localization/SystemLanguage.h"

namespace Orvane::Texts {

struct TextTable {
  std::string name;
  std::string text;

  // assets/text/<name>.csv; empty if there is none.
  static TextTable Load(const std::string& name);
};

class TextsContainer {
 public:
  // One code's texts, in the order of the columns.
  using Translations = std::vector<std::pair<SystemLanguage, std::string>>;

  TextsContainer() = default;
  explicit TextsContainer(const TextTable& table) { Merge(table); }

  // Nothing for a table with a single line or a bad header.
  static std::optional<TextsContainer> Read(const TextTable& table);
  void Merge(const TextTable& csvFile, const std::string& codePrefix = {});

  // Those that the first code has texts for.
  std::vector<SystemLanguage> GetLanguages() const;

  // Null for an unknown code.
  const Translations* GetTextCodeLanguagesDictionary(std::string_view textCode) const;

  // Where there is no such text, both give an empty one.
  std::string GetText(SystemLanguage language, std::string_view textCode) const;
  bool TryGetText(SystemLanguage language, std::string_view textCode, std::string& text) const;

  int GetCodeCount() const { return static_cast<int>(_codes.size()); }
  const std::vector<std::string>& GetCodes() const { return _codes; }

 private:
  bool Define(const std::string& code, Translations translations);

  std::map<std::string, Translations, std::less<>> _texts;
  std::vector<std::string> _codes;  // in the order in which they were added
};

}  // namespace Orvane::Texts
