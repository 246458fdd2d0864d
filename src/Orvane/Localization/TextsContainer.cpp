/*
 * Parses CSV tables into texts by code and answers lookups by code and language. Merge has Read
 * build a separate container, then moves its entries into this one under a prefix, so a table that
 * is turned down changes nothing here. Both add entries through Define alone, which keeps _texts
 * and _codes in step: each code stands once in the map and once in the list. The text lookups all
 * go through GetTextCodeLanguagesDictionary.
 */
#include "Orvane/Localization/TextsContainer.h"

#include <algorithm>
#include <span>

#include "Engine/Core/Log.h"
#include "Engine/Storage/Assets.h"
#include "Orvane/Localization/CSVReader.h"

namespace Orvane::Texts {
namespace {

std::optional<std::vector<SystemLanguage>> ReadHeader(const CSVReader::Line& header, const std::string& tableName) {
  std::vector<SystemLanguage> languages;
  // The first cell heads the column of codes and is skipped, so the header must have at least one
  // cell.
  for (const std::string& cell : std::span(header).subspan(1)) {
    const auto language = ParseLanguage(cell);
    // Languages are compared after parsing, so the headings "English" and "10" count as the same
    // one twice. A single bad heading turns down the whole table.
    if (!language || std::ranges::count(languages, *language)) {
      const char* fault = language ? "is named twice" : "is not a valid SystemLanguage value";
      Log::Error("[TextContainer] ERROR at '{}': {} {}", tableName, cell, fault);
      return std::nullopt;
    }
    languages.push_back(*language);
  }
  return languages;
}

}  // namespace

TextTable TextTable::Load(const std::string& name) {
  return {name, Assets::Read("text/" + name + ".csv").value_or("")};
}

std::optional<TextsContainer> TextsContainer::Read(const TextTable& table) {
  const auto lines = CSVReader::ReadLines(table.text);
  if (lines.size() < 2) return std::nullopt;
  const auto languages = ReadHeader(lines.front(), table.name);
  if (!languages) return std::nullopt;

  TextsContainer container;
  for (const CSVReader::Line& row : std::span(lines).subspan(1)) {
    Translations translations;
    // The shorter side sets the count: with three languages, a row of a code and two texts gives
    // two translations, and cells beyond the last language are dropped. The row must hold at least
    // its code, as size() - 1 is unsigned.
    for (std::size_t i = 0; i < std::min(row.size() - 1, languages->size()); ++i) {
      translations.emplace_back((*languages)[i], row[i + 1]);
    }
    if (!container.Define(row.front(), std::move(translations))) {
      Log::Error("[TextContainer] ERROR: Duplicated textCode found '{}', ignoring CSV line", row.front());
    }
  }
  return container;
}

void TextsContainer::Merge(const TextTable& csvFile, const std::string& codePrefix) {
  auto table = Read(csvFile);
  if (!table) return;
  // Walking _codes rather than the map keeps the table's own order. A code that is already here,
  // prefix included, keeps its old texts, and unlike a duplicate within one table this is not
  // logged.
  for (const std::string& code : table->_codes) Define(codePrefix + code, std::move(table->_texts[code]));
}

// False if the code is taken.
bool TextsContainer::Define(const std::string& code, Translations translations) {
  // Where the code exists, try_emplace leaves its texts alone, and the list gets no second entry.
  const bool isNew = _texts.try_emplace(code, std::move(translations)).second;
  if (isNew) _codes.push_back(code);
  return isNew;
}

std::vector<SystemLanguage> TextsContainer::GetLanguages() const {
  if (_codes.empty()) return {};
  std::vector<SystemLanguage> languages;
  for (const auto& [language, text] : _texts.at(_codes.front())) languages.push_back(language);
  return languages;
}

const TextsContainer::Translations* TextsContainer::GetTextCodeLanguagesDictionary(std::string_view textCode) const {
  const auto entry = _texts.find(textCode);
  // The pointer outlasts later merges, since map nodes stay in place and Define never replaces an
  // entry.
  return entry == _texts.end() ? nullptr : &entry->second;
}

std::string TextsContainer::GetText(SystemLanguage language, std::string_view textCode) const {
  std::string text;
  TryGetText(language, textCode, text);
  return text;
}

bool TextsContainer::TryGetText(SystemLanguage language, std::string_view textCode, std::string& text) const {
  // Cleared first, so that a failed lookup cannot leave the caller with an earlier text.
  text.clear();
  const Translations* translations = GetTextCodeLanguagesDictionary(textCode);
  if (!translations) return false;
  const auto found = std::ranges::find(*translations, language, &Translations::value_type::first);
  if (found == translations->end()) return false;
  text = found->second;
  return true;
}

}  // namespace Orvane::Texts
