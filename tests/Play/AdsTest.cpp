// Advertising in the whole app, on each of the two networks.
#include "Engine/Audio/Audio.h"
#include "Engine/Core/Time.h"
#include "Engine/Graphics/Label.h"
#include "Engine/Storage/Files.h"
#include "Engine/UI/Button.h"
#include "Orvane/Ads/Core/AdsManager.h"
#include "Orvane/Parental/AgeVerification.h"
#include "Sdk/Firebase/LocalFirebase.h"
#include "Sdk/LevelPlay/LocalLevelPlay.h"
#include "Sdk/MobileAds/LocalMobileAds.h"
#include "Sdk/Overlay/TestAds.h"
#include "Sdk/Singular/LocalSingular.h"
#include "Sdk/UserMessaging/LocalConsentForm.h"
#include "Sdk/UserMessaging/LocalUserMessaging.h"
#include "Support/AppTest.h"
#include "drive/Sight.h"

using namespace Sdk;
using testing::ContainsRegex;

namespace {

// One row of the test parameter. The platform is both the suffix of the test's name and the name
// expected in the revenue events, and the locale is what leads the app to that network.
struct Network {
  const char *platform, *locale;
  Step start, load, show;
};

const Network kNetworks[] = {
    {"Admob", "es_ES", LocalMobileAds::kInitialize, LocalMobileAds::kLoad, LocalMobileAds::kShow},
    {"IronSource", "ru_RU", LocalLevelPlay::kInit, LocalLevelPlay::kLoad, LocalLevelPlay::kShow}};

// What the banner may not cover. A button the size of a playing field is no control.
bool IsControlOrScore(const Sighting& seen) {
  // The limit applies to buttons alone: a taller one still counts if it has text or "Score" in its
  // name.
  constexpr float kTallestControl = 480;
  const auto* label = seen.object->Get<Label>();
  return (seen.object->Get<Button>() && seen.rect.Size().y <= kTallestControl) || (label && !label->Text().empty()) ||
         seen.object->name.find("Score") != std::string::npos;
}

// Gives the names of the covered objects. A missing banner gives a non-empty list too, so that a
// check for emptiness cannot pass just because no banner was drawn.
std::vector<std::string> UnderTheBanner() {
  // The banner is drawn last, so all that comes before it lies under it.
  const auto seen = VisibleObjects();
  const auto banner = std::ranges::find(seen, TestAds::kBanner, [](const auto& one) { return one.object->name; });
  if (banner == seen.end()) return {"(there is no banner)"};

  std::vector<std::string> covered;
  // Stops short of the banner, which would otherwise be found to overlap itself.
  for (const Sighting& one : std::span(seen.begin(), banner)) {
    if (IsControlOrScore(one) && !one.rect.Intersection(banner->rect).Empty()) covered.push_back(one.object->name);
  }
  return covered;
}

struct Ads : AppTest, testing::WithParamInterface<Network> {
  Ads() {
    options.fps = 30;
    options.run.locale = GetParam().locale;
    UseGap(0);
  }

  // With no phase free of ads, and no remote popup to cover the menu in the later sessions of a test.
  void UseGap(int seconds) {
    // The file is named in the launch options, so a test calls this before the step that brings
    // the app up.
    options.run.remoteConfig = dataFolder.Path() / "remote.json";
    // Doubled braces are literal ones to fmt: a gap of 30 writes {"AdSettings":
    // {"TimeBetweenFullScreenAds": 30}, "popups": {"popups": []}}.
    const std::string values =
        fmt::format(R"({{"AdSettings": {{"TimeBetweenFullScreenAds": {}}}, "popups": {{"popups": []}}}})", seconds);
    EXPECT_FALSE(Files::Replace(options.run.remoteConfig, values));
  }

  void StartAnyGame() { Start(Catalogue().gamesInfo.front().game); }
  bool Shows(const char* key) { return StateOf(App())[key]; }

  // Needs a running match with no window open. A false answer means that no ad came within 3
  // seconds of the tap.
  bool AdComesAfter(const char* pauseWindowButton) {
    Pause();
    Tap(pauseWindowButton);
    return App().Until([this] { return Shows("fullScreenAd"); }, 3);
  }

  // A missing file reads as empty, so a search for an event in it fails as an ordinary
  // expectation.
  std::string Contents(const char* file) const { return Files::Read(dataFolder.Path() / file).value_or(""); }
};

TEST_P(Ads, TheBannerCoversNoControlOrScoreOfAnyGame) {
  for (const GameInfo& info : Catalogue().gamesInfo) {
    Start(info.game);
    EXPECT_THAT(UnderTheBanner(), testing::IsEmpty()) << NameOf(info.game);
  }
}

TEST_P(Ads, TheBannerHidesUnderEveryWindow) {
  BeginMatch(App(), Catalogue().gamesInfo.front().game, Lineup::BotAgainstComputer, Character::Rook);
  EXPECT_TRUE(Shows("banner"));
  Pause();
  // HowToPlay opens the tutorial over the pause window, Play returns from it and Resume closes the
  // pause. Each look comes before the tap, while a window is still up.
  for (const char* button : {"HowToPlay", "Play", "Resume"}) {
    EXPECT_FALSE(Shows("banner")) << "before " << button;
    Tap(button);
    Wait(1);
  }
  EXPECT_TRUE(Shows("banner"));

  ASSERT_TRUE(FinishMatch(App()).Sound());
  EXPECT_FALSE(Shows("banner"));
  // With a gap of 0, leaving the end window is enough to bring a full-screen ad.
  Tap("Restart");
  Wait(0.5);
  EXPECT_TRUE(Shows("fullScreenAd"));
}

TEST_P(Ads, AnInterstitialSuspendsTheWayToTheMenuAndPays) {
  UseGap(30);
  StartAnyGame();
  Pause();
  // Uses up the 30-second gap, so that the way home may show an ad.
  Wait(30);
  Resume();
  ASSERT_TRUE(AdComesAfter("Home"));
  Wait(0.5);
  // Neither a trip to the background nor the back key may set the game or its sound going again
  // behind the ad.
  App().SetInBackground(true);
  App().SetInBackground(false);
  App().HoldKey(Key::Escape);
  EXPECT_TRUE(Time::Scale() == 0 && Audio::Paused());

  Tap("CloseAd");
  // The way to the menu was held up by the ad and completes once it is closed.
  Wait(1);
  EXPECT_TRUE(Time::Scale() == 1 && !Audio::Paused());
  EXPECT_TRUE(Scenes::ActiveName() == "Menu" && CanTap("Sound"));
  EXPECT_FALSE(Shows("banner"));

  const std::string paid = fmt::format(R"(platform":"{}")", GetParam().platform);
  // [^\n]* keeps the match on the event's own line, and [^}]* keeps the amount in the same object
  // as the platform.
  EXPECT_THAT(Contents(LocalFirebase::kEventsFile), ContainsRegex("ad_impression[^\n]*" + paid + R"([^}]*:0\.0015)"));
  EXPECT_THAT(Contents(LocalSingular::kFile), ContainsRegex("ad_revenue[^\n]*" + paid + R"([^}]*:0\.0015)"));

  StartAnyGame();
  // The ad just closed began a new gap of 30 seconds, and this match is only moments into it.
  EXPECT_FALSE(AdComesAfter("Restart")) << "inside the gap";
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_P(Ads, TheFirstTenMinutesHaveNone) {
  // Without the remote file the gap of 0 from the constructor is gone, and the app's own ad-free
  // phase applies.
  options.run.remoteConfig.clear();
  GoToMenu(App());
  // Leaves 40 seconds of the ten minutes for starting a game and watching for an ad. The later
  // wait of 40 takes the session past 600.
  App().Wait(560);
  StartAnyGame();
  EXPECT_FALSE(Shows("banner"));
  EXPECT_FALSE(AdComesAfter("Home"));

  Wait(40);
  StartAnyGame();
  EXPECT_TRUE(Shows("banner"));
  EXPECT_TRUE(AdComesAfter("Home"));
  EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_P(Ads, TheGamesArePlayableWhateverTheServicesDo) {
  // Four steps with two outcomes each make eight launches per network. In every one the ad stays
  // away and the menu is still reached.
  for (const Step& step : {LocalUserMessaging::kUpdate, GetParam().start, GetParam().load, GetParam().show}) {
    for (const Outcome outcome : {Outcome::Fail, Outcome::Hang}) {
      // The step and outcome are captured by reference, which holds because the launch comes
      // within the same pass.
      options.beforeLaunch = [&] { step.Set(outcome); };
      Launch();
      StartAnyGame();
      EXPECT_FALSE(AdComesAfter("Home")) << step.name;
      EXPECT_TRUE(CanTap("Sound")) << step.name;
    }
  }
}

// The empty prefix leaves names such as Ads.TheFirstTenMinutesHaveNone/Admob.
INSTANTIATE_TEST_SUITE_P(, Ads, testing::ValuesIn(kNetworks), [](const auto& row) { return row.param.platform; });

using AdsStartUp = AppTest;

TEST_F(AdsStartUp, ConsentIsAwaitedForEverAndRemoteSettingsForAWhile) {
  // A German locale brings up the consent form at start.
  options.run.locale = "de_DE";
  options.beforeLaunch = [] { LocalFirebase::kFetch.Set(Outcome::Hang); };
  const auto started = [] { return Orvane::AdsManager::Instance()->IsInitialized(); };
  // A minute is far longer than the wait for remote settings, so it is the unanswered form that
  // holds the start back.
  EXPECT_FALSE(App().Until(started, 60));
  // Nothing may be recorded for attribution before consent is given.
  EXPECT_FALSE(std::filesystem::exists(dataFolder.Path() / LocalSingular::kFile));

  Tap(LocalConsentForm::kAccept);
  // The fetch hangs, so its time-out ends the wait: not within 4.5 seconds of the answer, but by
  // 7.5.
  EXPECT_FALSE(App().Until(started, 4.5));
  EXPECT_TRUE(App().Until(started, 3));
}

// The consent form and a full-screen ad are the platform's screens, and the back key pressed under them is theirs:
// neither the exit panel, nor the popup below, nor the pause window may answer it.
TEST_F(AdsStartUp, TheBackKeyDoesNothingUnderTheConsentFormOrAFullScreenAd) {
  options.run.locale = "de_DE";
  options.run.remoteConfig = dataFolder.Path() / "remote.json";
  ASSERT_FALSE(Files::Replace(options.run.remoteConfig, R"({"AdSettings": {"TimeBetweenFullScreenAds": 0}})"));
  // Presses the back key with the given button's screen on top, checks that the screen is still
  // there and returns the app's state, from which the caller sees whether anything below reacted.
  const auto escape = [this](const char* screen) {
    App().HoldKey(Key::Escape);
    Wait(0.5);
    EXPECT_TRUE(CanTap(screen)) << "the covering screen stays";
    return StateOf(App());
  };

  // Waits for the menu to be loaded beneath the form, since the exit panel that must not open
  // belongs there.
  ASSERT_TRUE(App().Until([] { return Scenes::ActiveName() == "Menu" && CanTap(LocalConsentForm::kAccept); }, 10));
  Wait(1);
  EXPECT_EQ(escape(LocalConsentForm::kAccept)["popups"], nlohmann::json::array()) << "the form at start";
  Tap(LocalConsentForm::kAccept);
  GoToMenu(App());
  Wait(1);
  App().HoldKey(Key::Escape);
  Wait(0.5);
  EXPECT_EQ(StateOf(App())["popups"], nlohmann::json{"ExitPanel"}) << "once the form is answered, the key is the app's";
  Tap("CancelExit");
  Wait(0.5);

  Tap("Parents");
  Wait(0.5);
  // The gate asks for a year of birth, and 35 years back is an adult's. In 2030 this taps Digit1,
  // Digit9, Digit9 and Digit5.
  for (const char digit : std::to_string(Orvane::AgeVerification::CurrentYear() - 35)) {
    Tap(std::string("Digit") + digit);
  }
  Wait(0.5);
  // Opens the form again, this time with the parents' panel beneath it.
  Tap("Consent");
  Wait(0.5);
  EXPECT_EQ(escape(LocalConsentForm::kAccept)["popups"], nlohmann::json{"ParentalPanel"}) << "the form over a popup";
  Tap(LocalConsentForm::kDecline);
  Wait(0.5);
  Tap("CloseParents");
  Wait(0.5);

  Start(Juego::Sokatira);
  Pause();
  Tap("Restart");
  ASSERT_TRUE(App().Until([this] { return StateOf(App())["fullScreenAd"] == true; }, 3));
  EXPECT_EQ(escape(TestAds::kCloseButton)["pauseGame"], false) << "a full-screen ad over a match";
}

TEST_F(AdsStartUp, TheDebugKeysShowBothRewardedKindsBesideTheOpenLog) {
  options.run.debug = true;
  GoToMenu(App());
  Tap("ConsoleAds");
  for (const char* key : {"ConsoleRewarded", "ConsoleRewardedInt"}) {
    // The second key is tapped without opening the log again, so the log has to outlast the first
    // ad. A time scale of 0 shows that an ad is up.
    Tap(key);
    Wait(0.5);
    EXPECT_EQ(Time::Scale(), 0) << key;
    Tap("CloseAd");
    Wait(0.5);
  }
}

}  // namespace
