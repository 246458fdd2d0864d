/*
 * Attaches binders for text, pictures and sound to an object, changes the language and checks what
 * the bound component shows or holds. The fixture starts the localization first, and binders get a
 * few frames to start before the language changes.
 */
#include "Engine/Graphics/Label.h"
#include "Orvane/Localization/ExtendedSetText.h"
#include "Orvane/Localization/Localization.h"
#include "Orvane/Localization/LocalizationTemplate.h"
#include "Orvane/Localization/LocalizedAudios.h"
#include "Orvane/Localization/LocalizedImage.h"
#include "Support/EngineTest.h"

namespace Orvane {
namespace {

using enum SystemLanguage;

class LocalizationBindersTest : public EngineTest {
 protected:
  Localization& localization = *Build(BuildLocalization).Get<Localization>();
  GameObject& object = Scenes::Root().AddChild("Bound");
};

TEST_F(LocalizationBindersTest, ALabelFollowsItsCodeAndTheLanguageWhileItsBinderLives) {
  // The cells hold a backslash and a letter, which the label shows as a real line break or
  // carriage return. The lone backslash at the end of the English text stays as it is.
  localization.Add({"Extra", ",English,French\nhi,Hi\\nall\\,Salut\\rtous"}, "x_");
  const auto& label = object.Add<Label>();
  auto& binder = object.Add<ExtendedSetText>();
  binder._suffixText = "!";
  RunFrames();
  // Without a code not even the suffix is shown.
  EXPECT_EQ(label.Text(), "");

  binder.SetTextCode("x_hi");
  EXPECT_EQ(label.Text(), "Hi\nall\\!");
  localization.SetLanguage(French);
  EXPECT_EQ(label.Text(), "Salut\rtous!");

  binder.Destroy();
  // The binder is gone after this frame, while the label stays with its last text.
  RunFrames();
  localization.SetLanguage(English);
  EXPECT_EQ(label.Text(), "Salut\rtous!");
}

TEST_F(LocalizationBindersTest, AnImageKeepsItsPictureInALanguageThatHasNone) {
  const Sprite star("fx/star"), sparkle("fx/sparkle");
  auto& binder = object.Add<LocalizedImage>();
  binder.image = object.Add<Image>();
  // German is listed twice and the first entry wins. Italian is not listed, so the picture chosen
  // for German remains.
  binder.localizations = {{English, star}, {German, sparkle}, {German, star}};
  RunFrames();
  EXPECT_EQ(binder.image->sprite, star);

  for (const SystemLanguage language : {German, Italian}) {
    localization.SetLanguage(language);
    EXPECT_EQ(binder.image->sprite, sparkle);
  }
}

TEST_F(LocalizationBindersTest, AMissingClipIsSoughtInEnglishAtEveryChangeAndThenGivenUp) {
  auto& audios = object.Add<LocalizedAudios>();
  // Keys and paths belong together by their position in the two lists.
  audios._keysList = {"hello"};
  audios._pathsList = {"voices/hello"};
  RunFrames();
  localization.SetLanguage(Spanish);

  EXPECT_TRUE(Logged("path \"voices/hello\" does not exist in Spanish. Getting AudioClip in English."));
  // Counted before the unknown key below is asked for, as that lookup logs a message of its own.
  EXPECT_EQ(Log::ErrorCount(), 2);
  EXPECT_FALSE(audios.Get("hello"));
  EXPECT_FALSE(audios.LoadAudioClip("bye"));
  EXPECT_TRUE(Logged("Localized Audio with key \"bye\" not found."));
}

}  // namespace
}  // namespace Orvane
