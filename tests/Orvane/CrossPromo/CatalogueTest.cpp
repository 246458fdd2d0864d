/*
 * Follows the remote catalogue from its raw values to what the bar and the store read from it:
 * ordered games, titles, links and languages. The first two tests call the utilities directly; the
 * others launch a run with given values, let a loader retrieve them and look into its list.
 * Indexes passed to the loader count in that list after sorting and dropping, not in the order the
 * values give.
 */
#include "Orvane/CrossPromo/CrossPromoTest.h"
#include "Sdk/Firebase/LocalFirebase.h"

namespace Orvane::CrossPromo {
namespace {

using testing::ElementsAre;
using enum Utilities::LanguageCode;
using Catalogue = CrossPromoTest;

TEST(CampaignLinks, ParametersAreAddedWithoutSpoilingTheLink) {
  // The added value holds a literal %41, which must come out as %2541 and not be read as an
  // escape. A repeated name keeps its first place and takes its last value, as a=1&b=2&&a=3
  // becomes a=3&b=2; names are compared decoded, so "a b" and "a%20b" are one. Empty pairs go, and
  // a fragment stays at the end.
  const std::pair<const char*, const char*> cases[] = {
      {"", "?pcn=%C3%A9%20%2541"},
      {"?id=1&pcn=old&z", "?id=1&pcn=%C3%A9%20%2541&z="},
      {"?a=1&b=2&&a=3", "?a=3&b=2&pcn=%C3%A9%20%2541"},
      {"?r=a%3Db+c&s=x=y?z&t=5%", "?r=a%3Db+c&s=x%3Dy%3Fz&t=5%25&pcn=%C3%A9%20%2541"},
      {"#top?a", "?pcn=%C3%A9%20%2541#top?a"},
      {"?a b=1&a%20b=2&pcn =3", "?a%20b=2&pcn%20=3&pcn=%C3%A9%20%2541"},
  };
  const std::string base = "https://example.org/app";
  for (const auto& [given, expected] : cases) {
    const std::string link = Utilities::AddParamsToURL(base + given, {{"pcn", "é %41"}});
    EXPECT_EQ(link, base + expected);
    // A link that went through once must pass unchanged a second time, or its escapes would pile
    // up.
    EXPECT_EQ(Utilities::AddParamsToURL(link, {}), link);
  }
}

// Each catalogue language: its tag, its number, the platform's language that maps to it and its "More Games" caption.
TEST(CatalogueLanguages, EachHasItsTagNumberLanguageAndCaption) {
  const struct {
    const char* tag;
    int number;
    SystemLanguage system;
    const char* caption;
  } languages[] = {
      {"EN", 0, SystemLanguage::English, "More Games"},    {"ES", 1, SystemLanguage::Spanish, "Más Juegos"},
      {"FR", 2, SystemLanguage::French, "Plus de Jeux"},   {"IT", 3, SystemLanguage::Italian, "Più Giochi"},
      {"PT", 4, SystemLanguage::Portuguese, "Mais Jogos"}, {"DE", 5, SystemLanguage::German, "Mehr Spiele"},
      {"RU", 6, SystemLanguage::Russian, "Больше Игр"},    {"ID", 7, SystemLanguage::Indonesian, "Permainan Lainnya"},
  };
  for (const auto& [tag, number, system, caption] : languages) {
    EXPECT_EQ(Utilities::ParseLanguageCode(tag), Utilities::LanguageCode(number)) << "the number of tag " << tag;
    EXPECT_EQ(Utilities::MapSystemLanguage(system), Utilities::LanguageCode(number)) << "the platform's " << tag;
    EXPECT_STREQ(Utilities::MoreGamesLocalization(Utilities::LanguageCode(number)), caption)
        << "the caption in " << tag;
  }
  EXPECT_EQ(Utilities::MapSystemLanguage(SystemLanguage::Dutch), std::nullopt) << "no catalogue language";
}

TEST_F(Catalogue, BarGamesComeFirstByPositionAndHiddenOnesAreDropped) {
  LaunchWithGames({Game("A", 2, R"("Featured": [])"), Game("B", 0), Game("C", 1), Game("D", -1, R"("Featured": [])"),
                   Game("E", 0, R"("Featured": [["EN", "e.png"]])")});
  const auto& loader = LoadCatalogue();

  std::string order;
  for (const auto& game : loader.m_gameInfoList) order += game.m_bundle;
  // C at 1 and A at 2 lead, B and E at 0 follow in their given order, and D at -1 is dropped. A
  // counts as featurable even with an empty list, so the featured indexes are those of A and E.
  EXPECT_EQ(order, "CABE");
  EXPECT_EQ(loader.BarGamesAmount(), 2);
  EXPECT_THAT(loader.FeaturedGamesIndexes(), ElementsAre(1, 3));
  EXPECT_EQ(loader.GetFeaturedURL(3, RU), "e.png");
  EXPECT_THAT(loader.m_gameInfoList[0].m_links,
              ElementsAre("https://example.org/?id=C&pcn=CP_BNR.R%26F", "https://example.org/?id=C&pcn=CP_STR.R%26F"));
}

TEST_F(Catalogue, ATitleIsInTheLanguageOrElseEnglishOrElseTheFirst) {
  settings.locale = "pt_BR";
  LaunchWithGames({Game("A", 0, R"("Titles": [["ES", "uno"], ["EN", "one"]])"),
                   Game("B", 0, R"("Titles": [["XX", "first"], ["fr", "deux"], ["ES", "dos"]])"),
                   Game("C", 0, R"("Titles": [["DE", "drei"], ["EN", "three"], ["EN", "THREE"]])")});
  auto& loader = LoadCatalogue();
  EXPECT_EQ(loader.GetGameName(0, ES), "uno");
  EXPECT_EQ(loader.GetGameName(0, FR), "one");
  // Neither the unknown tag XX nor the lower-case fr counts as French, and with no English the
  // first title stands in.
  EXPECT_EQ(loader.GetGameName(1, FR), "first");
  EXPECT_EQ(loader.GetGameName(2, FR), "THREE") << "of several English titles, the last";

  loader.SetLanguage("ES");
  EXPECT_EQ(loader.Language(), ES);
  // A tag that can't be read falls back on the device's language, here Portuguese, and doesn't
  // keep the Spanish set before.
  loader.SetLanguage("es");
  EXPECT_EQ(loader.Language(), PT);
}

TEST_F(Catalogue, ALinkThatIsNoWebAddressGivesWayToTheStorePage) {
  for (const char* link : {R"("")", "7", R"("file:///etc/passwd")", R"js("javascript:alert(1)")js", R"("/apps")",
                           R"("https://?id=1")", R"("http://#top")"}) {
    // The ampersand in the bundle has to be escaped in the store page's address, which gets no
    // campaign parameter.
    LaunchWithGames({Game("a&b", 0, fmt::format(R"("Android_URL": {})", link))});
    EXPECT_THAT(LoadCatalogue().m_gameInfoList.at(0).m_links,
                testing::Each("https://store.example.org/store/apps/details?id=a%26b"))
        << link;
  }
}

TEST_F(Catalogue, WhatIsNoCatalogueIsNeverReady) {
  for (const char* value : {R"("")", "null", R"("{")", "[]", R"({"GameName": "x"})", R"({"GameInfoList": 3})"}) {
    Launch(fmt::format(R"({{"CrossPromoOffer": {}}})", value));
    CrossPromoInfoLoader::OnRawDataRetrieved().Add(*this, [] { ADD_FAILURE(); });
    EXPECT_FALSE(LoadCatalogue().IsRawDataRetrieved()) << value;
    EXPECT_TRUE(Logged("[ORV - CrossPromo] Retrieved Info is NULL")) << value;
  }
}

TEST_F(Catalogue, TheFirstLoaderStaysAndFallsBackOnTheLastRunsValues) {
  LaunchWithGames({Game("Old", 0)});
  LoadCatalogue();
  LaunchWithGames({Game("New", 0)});
  Sdk::LocalFirebase::kFetch.Set(Sdk::Outcome::Hang);
  const auto& loader = LoadCatalogue();
  const Ref<Component> second = Scenes::Root().AddChild("Second").Add<CrossPromoInfoLoader>();

  // The loader has run for 0.6 s already: at 9.8 s in all it is still waiting, at 10.2 s it has
  // given up on the hung fetch and taken the stored "Old".
  RunSeconds(9.2);
  EXPECT_FALSE(second);
  EXPECT_FALSE(loader.IsRawDataRetrieved());
  RunSeconds(0.4);
  EXPECT_EQ(CrossPromoInfoLoader::Instance()->m_gameInfoList.at(0).m_bundle, "Old");
}

}  // namespace
}  // namespace Orvane::CrossPromo
