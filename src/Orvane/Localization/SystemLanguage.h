// The languages that a device may be set to. The numbers are stored, and the names head the text tables' columns.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

// clang-format off
enum class SystemLanguage {
  Afrikaans, Arabic, Basque, Belarusian, Bulgarian, Catalan, Chinese, Czech, Danish, Dutch,
  English, Estonian, Faroese, Finnish, French, German, Greek, Hebrew, Hungarian, Icelandic,
  Indonesian, Italian, Japanese, Korean, Latvian, Lithuanian, Norwegian, Polish, Portuguese, Romanian,
  Russian, SerboCroatian, Slovak, Slovenian, Spanish, Swedish, Thai, Turkish, Ukrainian, Vietnamese,
  ChineseSimplified, ChineseTraditional, Hindi, Unknown,
};
// clang-format on

static_assert(static_cast<int>(SystemLanguage::English) == 10 && static_cast<int>(SystemLanguage::Unknown) == 43);

// A value with no name gives its number.
std::string LanguageName(SystemLanguage language);

// A name with its exact capitals, or an integer.
std::optional<SystemLanguage> ParseLanguage(std::string_view text);

// Of a locale such as "pt_BR.UTF-8"; Unknown for "C" and the like.
SystemLanguage LanguageOfLocale(std::string_view locale);
SystemLanguage DeviceLanguage();

}  // namespace Orvane
