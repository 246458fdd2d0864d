/*
 * Turns the catalogue's JSON into records, and a record into what the promo elements show. Parse
 * reads the games through ReadGame and ReadPairs, which pass over malformed items and keep the
 * rest. A record then builds its links and parses its colour, and GetGameInfo_UL bundles these
 * with the icons.
 */
#include "Orvane/CrossPromo/RetrievedCrossPromoInfo.h"

#include "Engine/Storage/JsonValue.h"
#include "Sdk/MakerAddresses.h"

namespace Orvane::CrossPromo {
namespace {

LocalizedTexts ReadPairs(const JsonValue& list) {
  LocalizedTexts texts;
  for (const JsonValue& item : list.Items()) {
    const auto pair = item.Items();
    if (pair.size() >= 2 && pair[1].IsText()) texts.emplace_back(pair[0].Text(), pair[1].Text());
  }
  return texts;
}

RetrievedGameInfo ReadGame(const JsonValue& record) {
  RetrievedGameInfo game;
  for (const JsonValue& url : record["Icon"].Items()) game.Icon.push_back(url.Text());
  // An empty list still sets the field, as having the key is what counts; a missing or null one
  // leaves it unset.
  if (const JsonValue featured = record["Featured"]; !featured.IsMissing() && !featured.IsNull()) {
    game.Featured = ReadPairs(featured);
  }
  record["Android_Bundle"].Into(game.Android_Bundle);
  record["iOS_ID"].Into(game.iOS_ID);
  record["Android_URL"].Into(game.Android_URL);
  record["iOS_URL"].Into(game.iOS_URL);
  record["Color"].Into(game.Color);
  game.Titles = ReadPairs(record["Titles"]);
  record["CrossPromoBannerPosition"].Into(game.CrossPromoBannerPosition);
  return game;
}

}  // namespace

std::string LocalizedTexts::In(Utilities::LanguageCode language) const {
  // Asked for FR with only ES and EN at hand, this starts as the ES text, becomes the EN one and
  // is returned as that.
  std::string fallback = empty() ? "" : front().second;
  for (const auto& [name, text] : *this) {
    const auto code = Utilities::ParseLanguageCode(name);
    if (code == language) return text;
    if (code == Utilities::LanguageCode::EN) fallback = text;
  }
  return fallback;
}

::Color RetrievedGameInfo::GetColor() const { return ::Color::Parse(Color).value_or(::Color{0, 0, 0, 0}); }

std::array<std::string, 2> RetrievedGameInfo::GetLinks(const std::string& gameName) const {
  // Without a valid web address both links are the store page for the bundle, with no tag;
  // otherwise they differ only in the tag's prefix.
  if (!Utilities::CheckValidURL(Android_URL)) {
    const std::string page = MakerAddresses::StorePage(Utilities::EscapeURL(Android_Bundle));
    return {page, page};
  }
  return {Utilities::AddParamsToURL(Android_URL, {{"pcn", "CP_BNR." + gameName}}),
          Utilities::AddParamsToURL(Android_URL, {{"pcn", "CP_STR." + gameName}})};
}

CrossPromoGameInfo RetrievedGameInfo::GetGameInfo_UL(int indexInRetrievedList, const std::string& gameName) const {
  return {.m_bundle = Android_Bundle,
          .m_iconSpritesURLs = Icon,
          .m_links = GetLinks(gameName),
          .m_color = GetColor(),
          .m_indexInRetrievedList = indexInRetrievedList,
          .m_hasIcon = true};
}

std::optional<RetrievedCrossPromoInfo> RetrievedCrossPromoInfo::Parse(std::string_view json) {
  const auto record = JsonValue::Parse(json);
  if (!record["GameInfoList"].IsArray()) return std::nullopt;

  // The values follow the declaration order of the fields, so reordering those would mix up the
  // texts without an error.
  RetrievedCrossPromoInfo info{record["GameName"].Text(), record["Android_StoreURL"].Text(),
                               record["iOS_StoreURL"].Text()};
  for (const JsonValue& game : record["GameInfoList"].Items()) {
    // What is not a record is skipped, so a game's index here can be lower than its place in the
    // JSON.
    if (game.IsObject()) info.GameInfoList.push_back(ReadGame(game));
  }
  return info;
}

}  // namespace Orvane::CrossPromo
