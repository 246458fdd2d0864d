/*
 * Looks up languages in one table, and takes links apart and rebuilds them. AddParamsToURL ties
 * the link tools together: GetURLParams splits the query with TakeUpTo, FinishEscaping and
 * EscapeURL bring old and new parameters to one form, Set merges them, and the result is joined in
 * front of the fragment. The functions keep no state between calls.
 */
#include "Orvane/CrossPromo/Utilities.h"

#include <fmt/format.h>

#include "Engine/Host/Application.h"
#include "Sdk/MakerAddresses.h"

namespace Orvane::CrossPromo::Utilities {
namespace {

struct Language {
  std::string_view name;
  SystemLanguage system;
  const char* moreGames;
};

// In the order of LanguageCode.
constexpr Language kLanguages[] = {
    {"EN", SystemLanguage::English, "More Games"},    {"ES", SystemLanguage::Spanish, "Más Juegos"},
    {"FR", SystemLanguage::French, "Plus de Jeux"},   {"IT", SystemLanguage::Italian, "Più Giochi"},
    {"PT", SystemLanguage::Portuguese, "Mais Jogos"}, {"DE", SystemLanguage::German, "Mehr Spiele"},
    {"RU", SystemLanguage::Russian, "Больше Игр"},    {"ID", SystemLanguage::Indonesian, "Permainan Lainnya"},
};

// A row's index becomes the code, so the table and the enum must grow together and in the same
// order.
template <class Field>
std::optional<LanguageCode> FindLanguage(Field Language::*field, Field value) {
  const auto* found = std::ranges::find(kLanguages, value, field);
  return found == std::end(kLanguages) ? std::nullopt : std::optional(LanguageCode(found - kLanguages));
}

// Takes the text up to the mark off the front, and the mark with it.
std::string_view TakeUpTo(std::string_view& text, char mark) {
  // Without the mark the whole text is taken: "a=b" cut at '=' gives "a" and leaves "b", while
  // "ab" gives "ab" and leaves nothing.
  const std::string_view taken = text.substr(0, text.find(mark));
  text.remove_prefix(std::min(taken.size() + 1, text.size()));
  return taken;
}

bool StartsWithEscape(std::string_view text) {
  // Unsigned, because isxdigit is undefined for most negative values, and bytes beyond ASCII may
  // be negative as plain char.
  const auto isHex = [](unsigned char c) { return std::isxdigit(c) != 0; };
  return text.size() >= 3 && text[0] == '%' && isHex(text[1]) && isHex(text[2]);
}

// For text out of a query, where "%3D" and "+" already stand for something.
std::string FinishEscaping(std::string_view text) {
  // "a b%20%" becomes "a%20b%20%25": the escape already there is kept, while the blank and the
  // lone percent sign are encoded.
  std::string escaped;
  for (; !text.empty(); text.remove_prefix(1)) {
    escaped += text[0] == '+' || StartsWithEscape(text) ? std::string(1, text[0]) : EscapeURL(text.substr(0, 1));
  }
  return escaped;
}

void Set(URLParams& parameters, std::string_view key, std::string_view value) {
  const auto known = std::ranges::find(parameters, key, &URLParams::value_type::first);
  if (known == parameters.end()) {
    parameters.emplace_back(key, value);
  } else {
    known->second = value;
  }
}

Sprite LoadSprite(const char* name) { return fmt::format("promo/{}", name); }

}  // namespace

std::optional<LanguageCode> ParseLanguageCode(std::string_view name) { return FindLanguage(&Language::name, name); }

std::optional<LanguageCode> MapSystemLanguage(SystemLanguage language) {
  return FindLanguage(&Language::system, language);
}

LanguageCode GetSystemLanguage() { return MapSystemLanguage(DeviceLanguage()).value_or(LanguageCode::EN); }

LanguageCode GetLanguageCodeFromString(std::string_view languageCodeString) {
  // An unknown name, such as "es" in lower case, falls back to the device's language, and from
  // there to English.
  return ParseLanguageCode(languageCodeString).value_or(GetSystemLanguage());
}

const char* MoreGamesLocalization(LanguageCode code) { return kLanguages[static_cast<int>(code)].moreGames; }

bool CheckValidURL(std::string_view url) { return Application::IsWebAddress(url); }

std::string EscapeURL(std::string_view text) {
  std::string escaped;
  for (const unsigned char c : text) {
    // Bytes beyond ASCII are escaped whatever the locale says of them, so a two-byte UTF-8 letter
    // turns into two escapes.
    const bool plain = (c < 0x80 && std::isalnum(c)) || c == '.' || c == '-' || c == '_';
    escaped += plain ? std::string(1, c) : fmt::format("%{:02X}", c);
  }
  return escaped;
}

std::string GetNonParamsURL(std::string_view url) { return std::string(TakeUpTo(url, '?')); }

URLParams GetURLParams(std::string_view url) {
  // The fragment goes first, as a question mark inside it starts no query.
  std::string_view query = TakeUpTo(url, '#');
  TakeUpTo(query, '?');

  URLParams parameters;
  while (!query.empty()) {
    std::string_view piece = TakeUpTo(query, '&');
    if (piece.empty()) continue;
    // Only the first '=' splits: "a=b=c" gives the value "b=c", and a bare "a" gives an empty one.
    const std::string_view key = TakeUpTo(piece, '=');
    Set(parameters, key, piece);
  }
  return parameters;
}

std::string AddParamsToURL(std::string_view url, const URLParams& parameters) {
  // Escaped alike first, so that "a b" and "a%20b" are one key, as they are to a server.
  URLParams current;
  for (const auto& [key, value] : GetURLParams(url)) Set(current, FinishEscaping(key), FinishEscaping(value));
  // These come second, so they win: adding a = "x y" to "page?a=1&b=2#top" gives
  // "page?a=x%20y&b=2#top".
  for (const auto& [key, value] : parameters) Set(current, EscapeURL(key), EscapeURL(value));

  // A fragment stays last: a server never sees what follows it.
  const std::size_t fragment = std::min(url.find('#'), url.size());
  std::string result = GetNonParamsURL(url.substr(0, fragment));
  char joint = '?';
  for (const auto& [key, value] : current) {
    // The first pair gets '?' and later ones '&'; with no pairs neither is written.
    result += fmt::format("{}{}={}", std::exchange(joint, '&'), key, value);
  }
  return result.append(url.substr(fragment));
}

std::string GetStoreURL(OrvaneAccounts account) {
  switch (account) {
    case OrvaneAccounts::SUNDALE_GAMES: return MakerAddresses::kSundaleGamesPage;
    case OrvaneAccounts::BRAMBLE_GAMES: return MakerAddresses::kBrambleGamesPage;
    default: return MakerAddresses::kLumeriPage;
  }
}

Sprite GetDefaultIcon() { return LoadSprite(_DefaultIconName); }
Sprite GetDefaultFeatured() { return LoadSprite(_DefaultFeaturedName); }

void SetAnchor(GameObject& object, const Anchor& anchor) {
  Place place = object.GetPlace();
  place.anchor = anchor;
  object.SetPlace(place);
}

}  // namespace Orvane::CrossPromo::Utilities
