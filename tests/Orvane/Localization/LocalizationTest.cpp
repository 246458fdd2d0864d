/*
 * Starts the app under various device locales and checks the language chosen, how a later choice
 * is announced, stored and restored, how stepping moves through the offered languages, and how a
 * text is looked up. The launch helper relaunches the app but leaves the stored preferences, so a
 * choice made in one launch affects the next within the same test. Its optional callback changes
 * the component before it starts.
 */
#include "Orvane/Localization/Localization.h"

#include "Engine/Storage/Preferences.h"
#include "Orvane/Localization/CSVReader.h"
#include "Orvane/Localization/LocalizationTemplate.h"
#include "Support/EngineTest.h"

namespace Orvane {
namespace {

using enum SystemLanguage;

class LocalizationTest : public EngineTest {
 protected:
  // The locale must be set before the relaunch that reads it. The callback runs while the object
  // is being built, after the standard setup, so its values replace the standard ones in time for
  // the choice of language.
  Localization& Launch(const std::string& locale, std::function<void(Localization&)> adjust = {}) {
    settings.locale = locale;
    Relaunch();
    Build([&](GameObject& object) {
      BuildLocalization(object);
      if (adjust) adjust(*object.Get<Localization>());
    });
    return *Localization::Instance();
  }

  // French comes first, which makes it the language used when nothing better fits.
  static void OfferThree(Localization& localization) { localization._languages = {French, German, Italian}; }
};

TEST_F(LocalizationTest, AFreshInstallSpeaksTheDevicesLanguageIfItIsOffered) {
  // The part before the first separator decides, whether that is an underscore, hyphen, dot or at
  // sign. It must match as a whole: "fry" is not French.
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"es_MX.UTF-8", Spanish}, {"fr", French},     {"it_IT", Italian},    {"pt-BR", Portuguese},
      {"de_DE@euro", German},   {"ru_RU", Russian}, {"id_ID", Indonesian}, {"ja_JP", English},
      {"fry_NL", English},      {"C", English},     {"", English}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(Launch(locale).language(), language) << locale;
  // An unsupported device language gives the first one offered, here French and with the full list
  // English.
  EXPECT_EQ(Launch("ja_JP", OfferThree).language(), French);
  // None of these launches stored a language; that takes an explicit choice.
  EXPECT_FALSE(Preferences::Has("Language"));
}

TEST_F(LocalizationTest, AChoiceIsAnnouncedOnceAndKeptWhileItIsOffered) {
  Localization& localization = Launch("de_DE");
  int changes = 0;
  int storedWhenAnnounced = 0;
  localization.OnChangeLanguage.Add(*this, [&] {
    ++changes;
    // The fallback of -1 shows that nothing was stored when the listener ran.
    storedWhenAnnounced = Preferences::GetInt("Language", -1);
  });
  localization.SetLanguage(Spanish);
  // Setting the current language again must not announce it, so the count stays at 1.
  localization.SetLanguage(Spanish);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(localization.previousLanguage(), German);
  EXPECT_EQ(storedWhenAnnounced, -1) << "the choice is stored after it is announced";
  EXPECT_EQ(Preferences::GetInt("Language", -1), 34) << "Spanish, by the platform's number";

  // The stored Spanish is not offered here, and the first language is used, not the device's
  // German. The next launch speaks Spanish again, so the fallback did not overwrite the stored
  // choice.
  EXPECT_EQ(Launch("de_DE", OfferThree).language(), French);
  EXPECT_EQ(Launch("de_DE").GetText("language_name"), "Español");
}

// The languages that the app offers, in the order in which stepping goes through them, each stored by the platform's
// number for it and named by the platform's name in the header of the bundled table.
TEST_F(LocalizationTest, TheOfferedLanguagesStepInOrderAndAreStoredByThePlatformsNumbers) {
  const std::pair<const char*, int> offered[] = {{"English", 10}, {"Spanish", 34},    {"French", 14},
                                                 {"Italian", 21}, {"Portuguese", 28}, {"German", 15},
                                                 {"Russian", 30}, {"Indonesian", 20}};
  Localization& localization = Launch("en");
  const auto header = Texts::CSVReader::ReadLines(Texts::TextTable::Load("Texts").text).at(0);
  // The first header cell belongs to the column of codes, so language i is in column 1 + i.
  ASSERT_EQ(header.size(), 1 + std::size(offered));
  ASSERT_EQ(localization.languages().size(), std::size(offered));
  for (std::size_t i = 0; i < std::size(offered); ++i) {
    const auto& [name, number] = offered[i];
    EXPECT_EQ(static_cast<int>(localization.language()), number) << name;
    EXPECT_EQ(LanguageName(localization.language()), name);
    EXPECT_EQ(ParseLanguage(name), localization.language()) << name;
    EXPECT_EQ(header[1 + i], name) << "the bundled table's column " << 1 + i;
    localization.NextLanguage();
    // The last step wraps: from German to Indonesian the index rises to 7, and (7 + 1) % 8 = 0
    // leads back to English, stored as 10.
    EXPECT_EQ(Preferences::GetInt("Language", -1), offered[(i + 1) % std::size(offered)].second) << "after " << name;
  }
  EXPECT_EQ(static_cast<int>(SystemLanguage::Unknown), 43);
}

TEST_F(LocalizationTest, SteppingWrapsBothWays) {
  Localization& localization = Launch("fr", OfferThree);
  // From French at position 0, -5 wraps to position 1, German. Thai is not offered, and both steps
  // from it reach French, which fits counting it as position -1: -1 + 1 = 0, and -1 - 2 = -3 wraps
  // to 0.
  const std::tuple<SystemLanguage, int, SystemLanguage> cases[] = {
      {French, -1, Italian}, {Italian, 1, French}, {French, -5, German}, {Thai, 1, French}, {Thai, -2, French}};
  for (const auto& [from, offset, to] : cases) {
    localization.SetLanguage(from);
    localization.OffsetLanguage(offset);
    EXPECT_EQ(localization.language(), to) << offset;
  }
}

TEST_F(LocalizationTest, LookupsFollowTheFallbacksAndAlwaysEnd) {
  Localization& localization = Launch("en", [](Localization& it) {
    // Catalan leads through Spanish to English, while Czech and Slovak point at each other, a
    // circle that the lookup has to leave.
    it._fallbackLanguages = {{Catalan, Spanish}, {Spanish, English}, {Czech, Slovak}, {Slovak, Czech}};
  });
  localization.Add({"Extra", ",English,Spanish\nhi,Hello\nblank,Blank,"}, "x_");
  // The row has no Spanish cell, so the search goes on to English.
  EXPECT_EQ(localization.GetText(Catalan, "x_hi"), "Hello");
  // An empty Spanish cell counts as a text, so it is returned and English is not tried.
  EXPECT_EQ(localization.GetText(Catalan, "x_blank"), "");
  // French has no fallback set, and the circle below ends in the same message.
  EXPECT_EQ(localization.GetText(French, "x_hi"), "'x_hi' not valid SystemLanguage");
  EXPECT_EQ(localization.GetText(Czech, "x_hi"), "'x_hi' not valid SystemLanguage");
  EXPECT_EQ(localization.GetText("hi"), "'hi' NOT FOUND");
}

TEST_F(LocalizationTest, TheTablesLanguagesReplaceTheListUnlessItHasNone) {
  for (const auto& [table, count] : {std::pair{"Texts", 8u}, {"Missing", 3u}}) {
    const Localization& localization = Launch("ru", [name = table](Localization& it) {
      OfferThree(it);
      it._reloadLanguageListOnStart = true;
      it.textsResources = {name};
    });
    EXPECT_EQ(localization.languages().size(), count);
    // The bundled table includes Russian, yet the language is French in both runs. That fits a
    // choice made from the three offered languages before the table's own replace them.
    EXPECT_EQ(localization.language(), French);
  }
}

}  // namespace
}  // namespace Orvane
