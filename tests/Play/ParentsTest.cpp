// The parents' area behind its gate, and the rate prompt, worked by touch as drive works them.
#include "Engine/Animation/Animator.h"
#include "Engine/Storage/Preferences.h"
#include "Orvane/Parental/AgeVerification.h"
#include "Orvane/RemoteConfigTools/Popups/RemoteConfigPopupsManager.h"
#include "Support/AppTest.h"
#include "_Game/Scripts/GameManager/Ctrl_VentanaFinJuego.h"
#include "_Game/Scripts/Games/GameInterface.h"

namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::StrEq;

struct Parents : AppTest {
  nlohmann::json Popups() { return StateOf(App())["popups"]; }

  // Taps one button per digit, so 1980 is Digit1, Digit9, Digit8, Digit0. Callers tap nothing
  // afterwards: the last digit alone has to submit the year.
  void Type(int year) {
    for (const char digit : std::to_string(year)) Tap(std::string("Digit") + digit);
  }

  // A failed ASSERT leaves this helper only, and the calling test goes on.
  void OpenGate() {
    GoToMenu(App());
    Wait(1);
    Tap("Parents");
    Wait(0.5);
    // The braces make an array of one element, so equality also shows that no other popup is open.
    ASSERT_EQ(Popups(), nlohmann::json{"AgeGate"});
  }
};

TEST_F(Parents, AWrongYearShakesAndOpensNothingAndARightOneOpensThePanel) {
  OpenGate();
  const int thisYear = Orvane::AgeVerification::CurrentYear();
  // An age of nine, a birth year still to come and an age of 130: in 2024 these would be 2015,
  // 2025 and 1894. All three are typed into the same open gate, so each refusal has to leave the
  // entry ready for four new digits.
  for (const int year : {thisYear - 9, thisYear + 1, thisYear - 130}) {
    Type(year);
    // Looked up straight after the last digit, before the wait below gives the shake time to pass.
    EXPECT_TRUE(Scenes::FindByName("Entry")->Get<Animator>()->IsIn("shake")) << year;
    Wait(0.6);
    EXPECT_EQ(Popups(), nlohmann::json{"AgeGate"}) << year;
  }
  Type(thisYear - 35);
  Wait(0.5);
  EXPECT_EQ(Popups(), nlohmann::json{"ParentalPanel"});
  EXPECT_THAT(App().OpenedUrls(), testing::IsEmpty());
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Parents, EachLinkOpensItsAddressOnce) {
  OpenGate();
  Type(1980);
  Wait(0.5);
  // The order matters: ElementsAre below pairs the tenth tap with the tenth address, and a link
  // that opened twice would make the list too long.
  for (const char* link : {"SinglePromo", "MultiplePromo", "MakerGames", "RateApp", "WebSite", "Privacy", "Instagram",
                           "TikTok", "Facebook", "Twitter"}) {
    Tap(link);
    Wait(0.5);
  }
  // The maker's own addresses, as the panel must open them; the developer page is the one that the bundled
  // configuration links too.
  EXPECT_THAT(App().OpenedUrls(),
              ElementsAre(EndsWith("bubblewhale"), HasSubstr("details?id=org.example."),
                          StrEq("https://store.example.org/store/apps/dev?id=Kavelo"),
                          StrEq("https://store.example.org/store/apps/details?id=org.example.rookandfenn"),
                          StrEq("https://www.example.org/"), StrEq("https://www.example.org/privacy_policy.html"),
                          StrEq("https://photos.example.org/kavelo"), StrEq("https://clips.example.org/@kavelo"),
                          StrEq("https://friends.example.org/kavelo"), StrEq("https://posts.example.org/kavelo")));
  Tap("CloseParents");
  Wait(0.5);
  EXPECT_EQ(Popups(), nlohmann::json::array());
}

TEST_F(Parents, TheConsentButtonShowsWhereConsentCanBeChanged) {
  for (const auto& [locale, shown] : {std::pair{"de_DE", true}, std::pair{"en_US", false}}) {
    // The locale has to be set before Launch, since it is part of the settings that the app starts
    // with.
    options.run.locale = locale;
    Launch();
    OpenGate();
    Type(1980);
    Wait(0.5);
    EXPECT_EQ(CanTap("Consent"), shown) << locale;
  }
}

// Each session goes to a game and back, and says whether the rate prompt met it there.
struct RatePrompt : AppTest, testing::WithParamInterface<const char*> {
  // Gives true as soon as the rate prompt is the one open popup, and false if that has not
  // happened after three seconds back in the menu.
  bool PromptOnReturn() {
    Start(Juego::Sokatira);
    Pause();
    Tap("Home");
    return App().Until([this] { return StateOf(App())["popups"] == nlohmann::json{"RatePopup"}; }, 3);
  }
  // A launch is what counts as a session; what was stored by earlier ones has to survive it, or
  // the third would never be reached.
  bool NextSession() {
    Launch();
    return PromptOnReturn();
  }
};

TEST_P(RatePrompt, ComesFromTheThirdSessionOnInEveryOtherAndNeverOnceAnswered) {
  EXPECT_FALSE(NextSession()) << "first";
  EXPECT_FALSE(NextSession()) << "second";
  EXPECT_TRUE(NextSession()) << "third";
  Tap("RateLater");
  // Still the third session: going to a game and back again without a launch has to bring the
  // prompt once more.
  EXPECT_TRUE(PromptOnReturn()) << "a plain close leaves it to come again";
  EXPECT_FALSE(NextSession()) << "fourth";
  EXPECT_TRUE(NextSession()) << "fifth";

  Tap(GetParam());
  Wait(0.5);
  EXPECT_EQ(Preferences::GetInt("RateShown"), 1) << "the answer, under its stored key";
  EXPECT_FALSE(PromptOnReturn());
  // Unanswered, the prompt would be due again in sessions 7 and 9, so running to 9 covers two
  // turns that it has to skip.
  for (int session = 6; session <= 9; ++session) EXPECT_FALSE(NextSession()) << session;
  EXPECT_FALSE(Orvane::RemoteConfigPopupsManager::Instance()->IsPopupRegistered("RatePopup"));
  // Five launches before the answer and four after it; the extra returns to the menu within a
  // session add nothing.
  EXPECT_EQ(Orvane::RemoteConfigPopupsManager::Instance()->sessionCount(), 9);
  EXPECT_EQ(Log::ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(, RatePrompt, testing::Values("Rate", "NotAgain"));

TEST_F(Parents, TheEndWindowCountsAFinishedGame) {
  Start(Juego::Sokatira);
  // Read before the match ends, so that the check does not depend on how many games were counted
  // earlier.
  const int before = Orvane::RemoteConfigPopupsManager::Instance()->gamesPlayedCount();
  Scenes::Find<GameInterface>()->TerminarPartida(1);
  ASSERT_TRUE(App().Until([] { return Manager().ventanaFin->Object().ActiveSelf(); }, 3));
  EXPECT_EQ(Orvane::RemoteConfigPopupsManager::Instance()->gamesPlayedCount(), before + 1);
}

}  // namespace
