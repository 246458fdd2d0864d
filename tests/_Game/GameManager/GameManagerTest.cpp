/*
 * Plays whole matches through taps, the back key and trips to the background, and checks when
 * windows, sounds and stored counts follow. Most tests reach a match with Start, or from the menu
 * by tapping, and end it with FinishFor. GameManager holds the shared state: estado moves through
 * the steps of MatchStep, while iniciado, pauseGame and countDownEnd tell whether play runs, is
 * held or may begin. Since windows, fades and delays take time, a test has to wait or poll before
 * it looks at their outcome.
 */
#include "Engine/Audio/Audio.h"
#include "Engine/Storage/Preferences.h"
#include "Support/ScreensTest.h"
#include "_Game/Scripts/GameManager/Ctrl_CuentaAtras.h"
#include "_Game/Scripts/GameManager/Ctrl_Tutorial.h"
#include "_Game/Scripts/GameManager/Ctrl_VentanaFinJuego.h"
#include "_Game/Scripts/Menus/Ctrl_Menu.h"

namespace {

class GameManagerTest : public ScreensTest {
 protected:
  // The app is away for no time at all; the 0.1 s afterwards gives it frames in which to answer
  // the return.
  void SwitchAwayAndBack() {
    App().SetInBackground(true);
    App().SetInBackground(false);
    Wait(0.1);
  }
  // Polls for up to 5 s for exactly this step, not a later one. A failed ASSERT leaves only this
  // helper, so the calling test runs on.
  void AwaitStep(int step) {
    ASSERT_TRUE(App().Until([step] { return Manager().estado == step; }, 5)) << step;
  }
};

// One playing juke is enough, so "no music" means that every one of them is silent.
bool AnyMusic() {
  return std::ranges::any_of(Orvane::AudioManager::Instance()->_musicJukes,
                             [](const auto& juke) { return juke->IsPlaying(); });
}

// The fades, the windows' closings and the end's delays, step by step through one match.
TEST_F(GameManagerTest, EachStepOfAMatchComesAfterItsOwnDelay) {
  GoToMenu(App());
  // The reference is used across the change from the menu to the game's scene, so the manager has
  // to outlive the scene it was fetched in.
  const GameManager& manager = Manager();
  Tap(NameOf(kGame));
  Wait(0.6);
  Tap("TwoPlayers");
  // The last moment compares estado with >=, because the steps are ordered and a later one also
  // means that the game has loaded.
  ExpectMoments(
      {{"the game's scene loads", [] { return Scenes::ActiveName() == NameOf(kGame); }, 1},
       {"the overlay has faded out", [&] { return !manager.transitionPrefab->ActiveSelf(); }, 1.5},
       {"the match may begin", [&] { return manager.InGameScene() && manager.estado >= MatchStep::kLoaded; }, 1.5}});

  ASSERT_TRUE(App().Until([] { return CanTap("Play"); }, 3));
  Tap("Play");
  ExpectMoments({{"the tutorial closes", [&] { return !manager.vTutorial->ActiveSelf(); }, 0.5}});

  // The wait ends on the frame that finishes the countdown, so the 0.5 s for hiding it are
  // measured from there.
  ASSERT_TRUE(App().Until([&] { return manager.countDownEnd; }, 10));
  ExpectMoments({{"the countdown hides", [&] { return !manager.ctrlCuentaAtras->Object().ActiveSelf(); }, 0.5}});

  Pause();
  Tap("Resume");
  ExpectMoments({{"the pause window closes", [&] { return !manager.vPausa->ActiveSelf(); }, 0.3}});

  FinishFor(1);
  const Ctrl_VentanaFinJuego& window = *manager.ventanaFin;
  // All five times count from the win, not from one another: the voice test below finds no tallies
  // after 4 s and finds them after 5 s, which fits 4.5 s from the win.
  ExpectMoments({{"the music stops", [] { return !AnyMusic(); }, 1.5},
                 {"the end window opens", [&] { return window.Object().ActiveSelf(); }, 1.5},
                 {"the ending loop begins", [&] { return Plays(manager.audioFinBucleVictoria); }, 4.5},
                 {"the tallies show", [&] { return window.vPuntuaciones->Active(); }, 4.5},
                 {"the confetti falls", [&] { return window.confetiEndPanel->Active(); }, 4.75}});
}

// The way through a match and home again sounds the clips that each step names, and nothing more.
TEST_F(GameManagerTest, EachStepSoundsItsOwnClipsAndNoOthers) {
  GoToMenu(App());
  // Lets the sounds of the opening menu pass, so that they are not taken for those of the first
  // step.
  Wait(4);
  const GameManager& manager = Manager();
  const std::string click = manager.audioClick.name, click2 = manager.audioClick2.name, tick = manager.audiotick.name;
  // The arrow gives player 1 Fenn, which leaves Rook to player 2. When player 2 wins, Rook
  // therefore cheers and Fenn answers.
  ExpectEachStepSounds(
      {
          {"a game is chosen", [&] { Tap(NameOf(kGame)); }, {click2}},
          {"an arrow turns the character to Fenn", [&] { Tap("NextCharacter"); }, {}},
          {"two players, through the transition", [&] { Tap("TwoPlayers"); }, {click2}},
          {"the tutorial closes and the countdown runs",
           [&] {
             Tap("Play");
             // Keeps the step open until the countdown is over, so that its three ticks count here
             // and not under the win.
             ASSERT_TRUE(App().Until([&] { return manager.countDownEnd; }, 10));
           },
           {click, Catalogue().Find(kGame)->backgroundMusicCode, tick, tick, tick}},
          {"player 2 wins",
           [&] { FinishFor(2); },
           {"voices/rook-positive", "voices/fenn-negative", manager.audioFinBucleVictoria.name}},
          {"home, through the transition", [&] { Tap("Home"); }, {click, manager.menuBackgroundAudio.name}},
      },
      5);
}

// Wins are counted for one run of the app; the games played and the tutorials seen are kept.
TEST_F(GameManagerTest, EachRunCountsItsWinsFromNoneAndKeepsTheRest) {
  Start(kGame, ModoJuego::Solo, Character::Rook);
  FinishFor(1);
  ASSERT_TRUE(App().Until(EndWindowIsOpen, 3));
  // Without a win on record here, the zeros after the relaunch would prove nothing.
  ASSERT_EQ(Manager().GetWinsPlayerpref(Character::Rook), 1);

  Launch();
  GoToMenu(App());
  Wait(0.5);
  // The default of -1 tells a tally that was written as 0 from a key that is not there.
  EXPECT_EQ(Preferences::GetInt("puntosRook", -1), 0) << "Rook's tally under its stored key";
  EXPECT_EQ(Preferences::GetInt("puntosFenn", -1), 0) << "Fenn's tally under its stored key";
  EXPECT_EQ(Ctrl_Menu::Instance()->rookPointsText->Text(), "0") << "the menu's tally";
  EXPECT_EQ(Preferences::GetInt("num_juegos"), 1);
  EXPECT_EQ(Preferences::GetInt(Catalogue().Find(kGame)->gameNameTextCode), 1) << "the tutorial was seen";
}

TEST_F(GameManagerTest, TheTutorialComesOnceUnaskedAndAPauseHoldsTheCountdown) {
  GoToMenu(App());
  Tap(NameOf(kGame));
  Tap("OnePlayer");
  EXPECT_FALSE(CanTap("TwoPlayers")) << "the transition swallows touches";
  AwaitStep(MatchStep::kTutorial);
  Wait(2);
  EXPECT_TRUE(CanTap("Play"));
  // The back key does here what the Play button does: it closes the tutorial and starts the
  // countdown.
  PressBack();
  EXPECT_EQ(Manager().estado, MatchStep::kCountdown);

  Pause();
  // Five seconds is all that AwaitStep below allows the countdown, so one that ran on under the
  // pause would be over by now.
  Wait(5);
  // The tutorial can be reopened from the pause window, and closing it there must not let the
  // countdown go on.
  Tap("HowToPlay");
  Tap("Play");
  Wait(0.6);
  EXPECT_FALSE(Manager().countDownEnd);
  Resume();
  // Resuming during the countdown only lets the countdown continue; play itself starts when it
  // ends.
  EXPECT_FALSE(Manager().iniciado);
  AwaitStep(MatchStep::kPlay);

  Pause();
  Tap("Restart");
  // Nobody taps Play after the restart, so a tutorial that came up again would hold the match and
  // this wait would fail.
  AwaitStep(MatchStep::kCountdown);
  EXPECT_EQ(Preferences::GetInt("num_juegos"), 2);
}

TEST_F(GameManagerTest, ResumingByButtonOrBackKeyRestartsPlayButNeverAnEndedMatch) {
  Start(kGame);
  SwitchAwayAndBack();
  EXPECT_FALSE(Manager().iniciado);
  // With the pause window open, the back key works as Resume.
  PressBack();
  EXPECT_TRUE(Manager().IsLive());

  FinishFor(1);
  // Once the match has ended, closing the pause window by either way must leave iniciado false, or
  // a decided match would run again.
  Tap("Pause");
  Resume();
  EXPECT_FALSE(Manager().iniciado);
  Tap("Pause");
  PressBack();
  EXPECT_FALSE(Manager().iniciado);
}

TEST_F(GameManagerTest, ATapWhileThePauseWindowClosesIsIgnored) {
  Start(kGame);
  Pause();
  Tap("Resume");
  // The window takes about 0.3 s to close, so the second tap falls in the middle of it.
  Wait(0.1);
  Tap("Resume");
  Wait(0.5);
  EXPECT_FALSE(Manager().vPausa->ActiveSelf());
  EXPECT_TRUE(Manager().IsLive()) << "one resume, and play runs again";
}

TEST_F(GameManagerTest, ReturningToTheAppPausesAMatchOnceAndLeavesTheEndWindowAlone) {
  Start(kGame);
  SwitchAwayAndBack();
  EXPECT_TRUE(Manager().vPausa->ActiveSelf() && Manager().pauseGame) << "the match pauses";
  // A second return finds the match already paused and must not toggle it back into play.
  SwitchAwayAndBack();
  EXPECT_TRUE(Manager().vPausa->ActiveSelf() && Manager().pauseGame) << "and stays paused";

  Resume();
  FinishFor(1);
  ASSERT_TRUE(App().Until(EndWindowIsOpen, 3));
  SwitchAwayAndBack();
  EXPECT_FALSE(Manager().vPausa->ActiveSelf()) << "the result is left showing";
}

// Each window shows the current game's own picture among the ten it holds.
TEST_F(GameManagerTest, TheTutorialAndTheEndWindowShowTheCurrentGamesPicture) {
  Start(kGame);
  GameManager& manager = Manager();
  const auto shown = [](const GameObject& pictures) {
    std::vector<int> active;
    for (const auto& picture : pictures.Children()) {
      // The index is the distance of this element's address from the first one's, which holds only
      // while Children() gives the same contiguous list by reference.
      if (picture->ActiveSelf()) active.push_back(static_cast<int>(&picture - pictures.Children().data()));
    }
    return active;
  };
  // Only currentGameType changes, not the scene. For game 3 the list must be exactly {3}: a
  // picture left on from the round before would fail as much as a wrong one.
  for (const GameInfo& info : Catalogue().gamesInfo) {
    const int game = static_cast<int>(info.game);
    manager.currentGameType = info.game;
    manager.MostrarTutorial(true);
    EXPECT_EQ(shown(*manager.ctrl_Tutorial->tutorialImageContainer), std::vector{game}) << "tutorial " << game;
    manager.vTutorial->SetActive(false);

    manager.ventanaFin->Object().SetActive(true);
    EXPECT_EQ(shown(*manager.ventanaFin->imgJuegoContainer), std::vector{game}) << "end window " << game;
    manager.ventanaFin->Object().SetActive(false);
  }
}

TEST_F(GameManagerTest, ASceneChangeDropsThePendingEndWindow) {
  for (const char* button : {"Restart", "Home"}) {
    Start(kGame);
    FinishFor(1);
    Pause();
    Tap(button);
    // The end window opens about 1.5 s after a win, so 3 s without it show that the scene change
    // dropped it.
    EXPECT_FALSE(App().Until(EndWindowIsOpen, 3)) << button;
  }
}

TEST_F(GameManagerTest, PausingStillWorksAfterARestartWhileTheWindowWasClosing) {
  Start(kGame);
  Pause();
  Tap("Resume");
  // Restart comes straight after Resume, with the window still closing. What that closing leaves
  // behind must not block a pause in the new match.
  Tap("Restart");
  AwaitStep(MatchStep::kCountdown);
  Pause();
  EXPECT_TRUE(Manager().pauseGame);
}

TEST_F(GameManagerTest, OnlyAGamesSceneCanBePaused) {
  for (const std::string scene : {"Splash", GameManager::kMenuScene}) {
    AwaitScene(scene);
    SwitchAwayAndBack();
    PressBack();
    EXPECT_FALSE(Manager().btnPausa->Active() || Manager().vPausa->Active()) << scene;
  }
}

// One player hears their own character; of two, the winner cheers and the loser answers once the cheer is over.
TEST_F(GameManagerTest, TheEndWindowShowsAndVoicesTheResultFacingTheWinner) {
  using enum Character;
  using enum ModoJuego;
  // The character is player 1's, and player 2 has the other one. So Rook with winner 2 gives "Fenn
  // wins!", turned round towards player 2; alone against the computer, the same result is an
  // upright "Try again!" without confetti.
  const struct {
    ModoJuego mode;
    Character character;
    int winner;
    const char* headline;
    bool upsideDown, festive;
    std::vector<std::string> voices;
  } cases[]{
      {Solo, Fenn, 1, "You win!", false, true, {"fenn-positive"}},
      {Solo, Rook, 2, "Try again!", false, false, {"rook-negative"}},
      {MultiLocal, Rook, 1, "Rook wins!", false, true, {"rook-positive", "fenn-negative"}},
      {MultiLocal, Rook, 2, "Fenn wins!", true, true, {"fenn-positive", "rook-negative"}},
      {MultiLocal, Fenn, 1, "Fenn wins!", false, true, {"fenn-positive", "rook-negative"}},
      {MultiLocal, Fenn, 2, "Rook wins!", true, true, {"rook-positive", "fenn-negative"}},
  };
  struct Voice {
    std::string take;
    double at;
  };
  std::vector<Voice> heard;
  App();
  // Added once for all six matches; the list is cleared after each Start, so that it holds one
  // match's voices.
  Audio::OnPlay().Add(*this, [&](const PlayedSound& sound) {
    if (sound.clip.name.starts_with("voices/")) heard.push_back({sound.clip.name, App().Elapsed()});
  });

  for (const auto& match : cases) {
    SCOPED_TRACE(&match - cases);
    Start(kGame, match.mode, match.character);
    heard.clear();
    FinishFor(match.winner);
    // After 4 s the end window is open but the tallies, due at 4.5 s, are not, so the headline is
    // the only label.
    Wait(4);
    const Ctrl_VentanaFinJuego& window = *Manager().ventanaFin;
    const auto labels = window.Object().GetAll<Label>();
    ASSERT_EQ(labels.size(), 1) << "one panel, and no tallies yet";
    EXPECT_EQ(labels[0]->Text(), match.headline);
    // A label turned by half a circle has its own upward axis pointing down in the world, hence
    // the negative y.
    EXPECT_EQ(labels[0]->Object().ToWorld().yAxis.y < 0, match.upsideDown);

    Wait(1);
    EXPECT_TRUE(window.vPuntuaciones->Active());
    EXPECT_EQ(window.confetiEndPanel->Active(), match.festive);
    EXPECT_TRUE(Plays(match.festive ? Manager().audioFinBucleVictoria : Manager().audioFinBucleDerrota));

    ASSERT_EQ(heard.size(), match.voices.size());
    for (std::size_t i = 0; i < heard.size(); ++i) {
      EXPECT_THAT(heard[i].take, testing::StartsWith("voices/" + match.voices[i]));
    }
    if (heard.size() == 2) {
      // The second voice should start when the first take ends, so the gap is compared with that
      // take's own length, give or take two frames.
      EXPECT_NEAR(heard[1].at - heard[0].at, AudioClip{heard[0].take}.Length(), 2.0 / options.fps) << "the answer";
    }
  }
  // Rook won the third and the sixth match. Fenn won the first, fourth and fifth, and also the
  // second, where the computer played Fenn: 2 to 4.
  EXPECT_EQ(Manager().ventanaFin->txtPuntos1->Text(), "2");
  EXPECT_EQ(Manager().ventanaFin->txtPuntos2->Text(), "4");
  PressBack();
  AwaitScene(GameManager::kMenuScene);
}

}  // namespace
