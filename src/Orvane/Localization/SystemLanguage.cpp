/*
 * Converts languages to and from text and finds the one that a locale stands for, all from a
 * single table. A row's position is its enumeration number, so FindLanguage turns the place of the
 * first matching row straight into a value, and LanguageName indexes the table the other way. The
 * assertion under the table checks its length alone: two swapped rows would still compile and give
 * wrong languages.
 */
#include "Orvane/Localization/SystemLanguage.h"

#include <algorithm>

#include "Engine/Host/Application.h"
#include "Orvane/Localization/ParseNumber.h"

namespace Orvane {
namespace {

struct Entry {
  std::string_view name;
  // The blanks let a code be searched for as a whole word, and neighbours share one: " nb " is
  // found inside " no nb nn ".
  std::string_view locales;  // a blank on either side of each
};

// In the order of the enumeration.
// clang-format off
constexpr Entry kLanguages[] = {
    {"Afrikaans", " af "}, {"Arabic", " ar "}, {"Basque", " eu "}, {"Belarusian", " be "}, {"Bulgarian", " bg "},
    {"Catalan", " ca "}, {"Chinese", " zh "}, {"Czech", " cs "}, {"Danish", " da "}, {"Dutch", " nl "},
    {"English", " en "}, {"Estonian", " et "}, {"Faroese", " fo "}, {"Finnish", " fi "}, {"French", " fr "},
    {"German", " de "}, {"Greek", " el "}, {"Hebrew", " he "}, {"Hungarian", " hu "}, {"Icelandic", " is "},
    {"Indonesian", " id "}, {"Italian", " it "}, {"Japanese", " ja "}, {"Korean", " ko "}, {"Latvian", " lv "},
    {"Lithuanian", " lt "}, {"Norwegian", " no nb nn "}, {"Polish", " pl "}, {"Portuguese", " pt "},
    {"Romanian", " ro "}, {"Russian", " ru "}, {"SerboCroatian", " sr hr bs "}, {"Slovak", " sk "},
    {"Slovenian", " sl "}, {"Spanish", " es "}, {"Swedish", " sv "}, {"Thai", " th "}, {"Turkish", " tr "},
    {"Ukrainian", " uk "}, {"Vietnamese", " vi "}, {"ChineseSimplified", " zh_CN zh_SG "},
    {"ChineseTraditional", " zh_TW zh_HK "}, {"Hindi", " hi "}, {"Unknown", ""},
};
// clang-format on
static_assert(std::size(kLanguages) == static_cast<int>(SystemLanguage::Unknown) + 1);

std::optional<SystemLanguage> FindLanguage(auto matches) {
  const auto* entry = std::ranges::find_if(kLanguages, matches);
  if (entry == std::end(kLanguages)) return std::nullopt;
  return static_cast<SystemLanguage>(entry - kLanguages);
}

// Looks up what precedes the first of the separators.
std::optional<SystemLanguage> FindByLocale(std::string_view locale, std::string_view separators) {
  // With no separator in the locale, find_first_of gives npos and substr keeps the whole text.
  const std::string word = " " + std::string(locale.substr(0, locale.find_first_of(separators))) + " ";
  return FindLanguage([&](const Entry& entry) { return entry.locales.find(word) != word.npos; });
}

}  // namespace

std::string LanguageName(SystemLanguage language) {
  const int number = static_cast<int>(language);
  // 43 gives "Unknown", while 44 and -1 lie outside the table and give "44" and "-1".
  return number >= 0 && number < std::ssize(kLanguages) ? std::string(kLanguages[number].name) : std::to_string(number);
}

std::optional<SystemLanguage> ParseLanguage(std::string_view text) {
  // The number is not held against the table, so "50" gives a value that LanguageName writes as
  // "50" again.
  if (const auto number = ParseNumber<int>(text)) return static_cast<SystemLanguage>(*number);
  return FindLanguage([&](const Entry& entry) { return entry.name == text; });
}

SystemLanguage LanguageOfLocale(std::string_view locale) {
  // The country is kept on the first try, because the two Chinese scripts differ by it alone:
  // "zh_TW.UTF-8" looks for " zh_TW " and gives ChineseTraditional. "pt_BR.UTF-8" finds no " pt_BR
  // ", so the second try cuts at the underscore too and finds " pt ".
  if (const auto withCountry = FindByLocale(locale, ".@")) return *withCountry;
  return FindByLocale(locale, "_-.@").value_or(SystemLanguage::Unknown);
}

SystemLanguage DeviceLanguage() { return LanguageOfLocale(Application::Settings().locale); }

}  // namespace Orvane
