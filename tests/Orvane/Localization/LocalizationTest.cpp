#include "Orvane/Localization/Localization.h"

#include "Engine/Storage/Preferences.h"
#include "Orvane/Localization/LocalizationTemplate.h"
#include "Support/EngineTest.h"

namespace Orvane {
namespace {

using enum SystemLanguage;

class LocalizationTest : public EngineTest {
 protected:
  Localization& Launch(const std::string& locale, std::function<void(Localization&)> adjust = {}) {
    settings.locale = locale;
    Relaunch();
    Build([&](GameObject& object) {
      BuildLocalization(object);
      if (adjust) adjust(*object.Get<Localization>());
    });
    return *Localization::Instance();
  }

  static void OfferThree(Localization& localization) { localization._languages = {French, German, Italian}; }
};

TEST_F(LocalizationTest, AFreshInstallSpeaksTheDevicesLanguageIfItIsOffered) {
  const std::pair<const char*, SystemLanguage> cases[] = {
      {"es_MX.UTF-8", Spanish}, {"fr", French},     {"it_IT", Italian},    {"pt-BR", Portuguese},
      {"de_DE@euro", German},   {"ru_RU", Russian}, {"id_ID", Indonesian}, {"ja_JP", English},
      {"fry_NL", English},      {"C", English},     {"", English}};
  for (const auto& [locale, language] : cases) EXPECT_EQ(Launch(locale).language(), language) << locale;
  EXPECT_EQ(Launch("ja_JP", OfferThree).language(), French);
  EXPECT_FALSE(Preferences::Has("Language"));
}

TEST_F(LocalizationTest, AChoiceIsAnnouncedOnceAndKeptWhileItIsOffered) {
  Localization& localization = Launch("de_DE");
  int changes = 0;
  int storedWhenAnnounced = 0;
  localization.OnChangeLanguage.Add(*this, [&] {
    ++changes;
    storedWhenAnnounced = Preferences::GetInt("Language", -1);
  });
  localization.SetLanguage(Spanish);
  localization.SetLanguage(Spanish);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(localization.previousLanguage(), German);
  EXPECT_EQ(storedWhenAnnounced, -1) << "the choice is stored after it is announced";
  EXPECT_EQ(Preferences::GetInt("Language", -1), 34) << "Spanish, by the platform's number";

  EXPECT_EQ(Launch("de_DE", OfferThree).language(), French);
  EXPECT_EQ(Launch("de_DE").GetText("language_name"), "Español");
}

TEST_F(LocalizationTest, SteppingWrapsBothWays) {
  Localization& localization = Launch("fr", OfferThree);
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
    it._fallbackLanguages = {{Catalan, Spanish}, {Spanish, English}, {Czech, Slovak}, {Slovak, Czech}};
  });
  localization.Add({"Extra", ",English,Spanish\nhi,Hello\nblank,Blank,"}, "x_");
  EXPECT_EQ(localization.GetText(Catalan, "x_hi"), "Hello");
  EXPECT_EQ(localization.GetText(Catalan, "x_blank"), "");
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
    EXPECT_EQ(localization.language(), French);
  }
}

}  // namespace
}  // namespace Orvane
