/*
 * Drives the menu by tapping objects by name, then checks what the screen shows, what the manager
 * holds and what has been written to disk. Tests enter through GoToMenu, or through Start when a
 * match or its taps are needed first, and use fixed waits to let animations run. Choices such as
 * the character, the wins and the settings outlive a single visit to the menu, so several tests go
 * back to it, or launch again, to see what was kept.
 */
#include <fstream>

#include "Orvane/Localization/Localization.h"
#include "Sdk/Firebase/LocalFirebase.h"
#include "Support/ScreensTest.h"
#include "Support/Shares.h"
#include "_Game/Scripts/Menus/Ctrl_Menu.h"
#include "_Game/Scripts/Menus/GameButton.h"
#include "_Game/Scripts/Tools/Hero.h"

namespace {

using testing::HasSubstr;

class MenuTest : public ScreensTest {
 protected:
  // Dereferences the instance unchecked, so a test must have reached the menu before it calls this
  // or Picked.
  static Ctrl_Menu& Menu() { return *Ctrl_Menu::Instance(); }
  static std::string Picked() { return Menu().vModoJuego->GetAll<Hero>().at(0)->skeleton->SkinName(); }

  // The default wait outlasts the picker's turn, whose half-way point is at 0.25 s, so the next
  // tap counts; a shorter wait makes that tap a hasty one.
  void TapAndWait(std::string_view name, double seconds = 0.6) {
    Tap(name);
    Wait(seconds);
  }
};

TEST_F(MenuTest, OnlyTheFirstMenuHasAnIntroAndALaterOneShowsTheWins) {
  GoToMenu(App());
  Wait(2.5);
  EXPECT_TRUE(Menu().logoAnimator->Enabled());
  EXPECT_FALSE(Plays(Manager().menuBackgroundAudio));
  Wait(0.7);
  EXPECT_TRUE(Plays(Manager().menuBackgroundAudio));

  // Player one is Fenn here, so a win for player 1 must show as Fenn 1 and Rook 0.
  Start(kGame, ModoJuego::Solo, Character::Fenn);
  FinishFor(1);
  ASSERT_TRUE(App().Until(EndWindowIsOpen, 3));
  Tap("Home");
  AwaitScene(GameManager::kMenuScene);
  EXPECT_FALSE(Scenes::FindByName("Opening")) << "the opening clears from the splash on the first menu alone";
  GoToMenu(App());
  EXPECT_FALSE(Menu().logoAnimator->Enabled());
  EXPECT_TRUE(Plays(Manager().menuBackgroundAudio));
  EXPECT_EQ(Menu().rookPointsText->Text(), "0");
  EXPECT_EQ(Menu().fennPointsText->Text(), "1");
}

TEST_F(MenuTest, ThePickerIgnoresAHastyTapAndOffersTheLastChoiceAgain) {
  GoToMenu(App());
  TapAndWait(NameOf(kGame));
  // With only two characters, a second turn would undo the first. Ending on Fenn therefore proves
  // that the tap 0.3 s later was ignored.
  TapAndWait("NextCharacter", 0.3);
  TapAndWait("NextCharacter");
  EXPECT_EQ(Manager().character, Character::Fenn);
  EXPECT_EQ(Picked(), "Fenn");
  EXPECT_TRUE(Shows("Fenn") && !Shows("Rook"));

  TapAndWait("TwoPlayers");
  AwaitScene(NameOf(kGame));
  GoToMenu(App());
  TapAndWait(NameOf(kGame));
  EXPECT_EQ(Picked(), "Fenn");
  TapAndWait("PreviousCharacter");
  EXPECT_EQ(Picked(), "Rook");

  TapAndWait("Close");
  // With no choice kept, the window has to draw a character. Either may come, so the check is only
  // that the figure shown matches the manager's.
  Manager().character = Character::None;
  TapAndWait(NameOf(kGame));
  EXPECT_NE(Manager().character, Character::None);
  EXPECT_EQ(Picked(), NameOf(Manager().character));
}

// The picker's name follows its turn half-way, and the mode window closes after its animation.
TEST_F(MenuTest, ThePickersNameAndTheModeWindowsCloseComeOnTime) {
  GoToMenu(App());
  TapAndWait(NameOf(kGame));
  const Ctrl_Menu& menu = Menu();
  ASSERT_EQ(Manager().character, Character::Rook);
  Tap("NextCharacter");
  ExpectMoments(
      {{"Fenn's name shows", [&] { return menu.fennText->ActiveSelf() && !menu.rookText->ActiveSelf(); }, 0.25}});
  Tap("Close");
  ExpectMoments({{"the mode window closes", [&] { return !menu.vModoJuego->ActiveSelf(); }, 0.2}});
}

TEST_F(MenuTest, EachCardAndTheModeWindowNameTheirGameInTheCurrentLanguage) {
  GoToMenu(App());
  Wait(0.1);
  // Looks the text up at each call, so the expected title follows the language in use at that
  // moment.
  const auto title = [](Juego game) {
    return Orvane::Localization::Instance()->GetText(Catalogue().Find(game)->gameNameTextCode);
  };
  for (const char* language : {"first", "next"}) {
    for (const GameButton* card : Scenes::FindAll<GameButton>()) {
      EXPECT_EQ(card->_title->Object().Get<Label>()->Text(), title(card->game)) << language << " language";
    }
    // Switches at the end of each pass, so the second pass sees another language and the mode
    // window below is checked after two switches.
    TapAndWait("Language", 0.1);
  }
  TapAndWait(NameOf(kGame));
  EXPECT_EQ(Menu().txtNombreJuegoAct->Text(), title(kGame));
}

TEST_F(MenuTest, SoundMusicAndLanguageAreSwitchedAndKept) {
  const auto icon = [](const char* button) { return Scenes::FindByName(button)->Find("Icon")->Get<Image>()->sprite; };
  GoToMenu(App());
  // Two taps on Sound cancel out while the single one on Music does not, so after the relaunch
  // sound must be on and music off.
  for (const char* button : {"Sound", "Sound", "Music", "Language"}) TapAndWait(button, 0.1);
  EXPECT_TRUE(Shows("ES"));

  Launch();
  GoToMenu(App());
  Wait(0.1);
  EXPECT_TRUE(Shows("ES"));
  EXPECT_EQ(icon("Sound").Name(), "icons/sound-on");
  EXPECT_EQ(icon("Music").Name(), "icons/music-off");
}

TEST_F(MenuTest, TheBackKeyAsksBeforeLeaving) {
  GoToMenu(App());
  Wait(0.1);
  PressBack();
  EXPECT_TRUE(Shows("Leave the game?"));
  EXPECT_FALSE(CanTap("Sound"));
  PressBack();
  EXPECT_FALSE(CanTap("ConfirmExit"));

  PressBack();
  TapAndWait("CancelExit");
  EXPECT_TRUE(CanTap("Sound"));
  EXPECT_FALSE(Application::QuitRequested());

  PressBack();
  Tap("ConfirmExit");
  EXPECT_TRUE(Application::QuitRequested());
}

TEST_F(MenuTest, TapsAreReported) {
  Start(kGame);
  std::ifstream file(dataFolder.Path() / Sdk::LocalFirebase::kEventsFile);
  std::vector<std::string> taps;
  for (std::string line; std::getline(file, line);) {
    if (line.find("button_tap") != line.npos) taps.push_back(line);
  }
  // Matches the whole list in order, so an extra, missing or swapped tap fails too.
  EXPECT_THAT(taps, testing::ElementsAre(HasSubstr(NameOf(kGame)), HasSubstr("TwoPlayers")));
}

// The remote layout names the cards by these names, and taps on them are reported by the same; the list holds the
// games in the order of their numbers.
TEST_F(MenuTest, EachGamesCardHasTheNameThatTheRemoteLayoutUses) {
  const char* const names[] = {"Bichos",     "Sokatira", "Globo", "Skate",      "Submarino",
                               "Pillapilla", "Chapas",   "Comba", "Asteroides", "Pinball"};
  GoToMenu(App());
  Wait(0.1);
  const auto cards = Scenes::FindAll<GameButton>();
  ASSERT_EQ(cards.size(), std::size(names));
  for (std::size_t i = 0; i < cards.size(); ++i) {
    EXPECT_EQ(cards[i]->Object().name, names[i]) << "card " << i;
    EXPECT_EQ(static_cast<int>(cards[i]->game), static_cast<int>(i)) << names[i];
  }
}

TEST_F(MenuTest, TheRemoteLayoutHidesAndReordersTheCards) {
  const auto& games = Catalogue().gamesInfo;
  const std::string first = NameOf(games.front().game), last = NameOf(games.back().game);
  options.run.remoteConfig = dataFolder.Path() / "layout.json";
  // The temporary stream closes at the end of this statement, so the layout is complete on disk
  // before the menu opens. Doubled braces are fmt's escape for single ones.
  std::ofstream(options.run.remoteConfig) << fmt::format(
      R"({{"AdSettings": {{}}, "games_settings": [{{"id": "{}"}}, {{"id": "{}", "hidden": true}}]}})", last, first);
  GoToMenu(App());
  Wait(0.1);

  const auto cards = Scenes::FindAll<GameButton>();
  // Only the hidden game drops out; those that the layout leaves unnamed keep their cards, so ten
  // games would give nine.
  ASSERT_EQ(cards.size(), games.size() - 1);
  EXPECT_FALSE(Scenes::FindByName(first));
  if (!cards.empty()) {
    EXPECT_EQ(cards.front()->Object().name, last);
  }
}

// A character that nobody has chosen yet is drawn as the mode window opens: Rook or Fenn, each about half the time.
TEST_F(MenuTest, ACharacterNotYetChosenIsRookOrFennAlike) {
  constexpr int kDraws = 400;
  GoToMenu(App());
  TapAndWait(NameOf(kGame));
  int rooks = 0;
  for (int draw = 0; draw < kDraws; ++draw) {
    // Cleared before every draw, since a character already chosen would be offered again.
    Manager().character = Character::None;
    Menu().MostrarOpcionesJuego();
    // Stops at None, which would otherwise be counted as Fenn and skew the share.
    ASSERT_NE(Manager().character, Character::None) << "a character is drawn";
    rooks += Manager().character == Character::Rook;
  }
  ExpectShare(rooks, kDraws, 0.5, "Rook drawn for a player who has not chosen");
}

}  // namespace
