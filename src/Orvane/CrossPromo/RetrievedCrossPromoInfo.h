// The catalogue of the maker's other apps, as remote configuration gives it. The fields are its JSON keys.
#pragma once

#include "Orvane/CrossPromo/CrossPromoGameInfo.h"
#include "Orvane/CrossPromo/Utilities.h"

namespace Orvane::CrossPromo {

// Pairs of a language code's name and a text.
struct LocalizedTexts : std::vector<std::pair<std::string, std::string>> {
  // That language's, or else the English one, or else the first; empty if there is none at all.
  std::string In(Utilities::LanguageCode language) const;
};

struct RetrievedGameInfo {
  std::vector<std::string> Icon;
  std::optional<LocalizedTexts> Featured;  // a game that has the key may be featured, even with no picture
  std::string Android_Bundle, iOS_ID, Android_URL, iOS_URL;
  std::string Color;
  LocalizedTexts Titles;
  int CrossPromoBannerPosition = 0;  // from 1: in the bar, in this order; 0: in the store only; below: nowhere

  ::Color GetColor() const;

  // `gameName` is this app's, and tells the store where the visitor came from.
  std::array<std::string, 2> GetLinks(const std::string& gameName) const;
  CrossPromoGameInfo GetGameInfo_UL(int indexInRetrievedList, const std::string& gameName) const;
};

struct RetrievedCrossPromoInfo {
  // Nothing unless the text is a record with a list of games. A field of the wrong kind stays empty.
  static std::optional<RetrievedCrossPromoInfo> Parse(std::string_view json);

  std::string GameName;
  std::string Android_StoreURL, iOS_StoreURL;
  std::vector<RetrievedGameInfo> GameInfoList;
};

}  // namespace Orvane::CrossPromo
