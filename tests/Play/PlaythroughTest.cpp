// Every game of the catalogue is played from the menu to its end window.
#include "Engine/Core/Scenes.h"
#include "Engine/Input/Input.h"
#include "Support/AppTest.h"
#include "drive/Sight.h"

namespace {

struct Playthrough : AppTest, testing::WithParamInterface<Juego> {
  // Exactly one win is expected: none means that the end was not recorded, and two that it was
  // handled twice.
  void ExpectOneProperEnd() {
    const MatchResult result = FinishMatch(App());
    EXPECT_TRUE(result.ended);
    EXPECT_EQ(result.winsCounted, 1);
    EXPECT_TRUE(result.winnerCredited);
    EXPECT_EQ(result.errors, 0);
  }
};

TEST_P(Playthrough, TwoBotsFinishItAfterAPauseAndThenReplayIt) {
  options.fps = 30;
  BeginMatch(App(), GetParam(), Lineup::BotAgainstBot, Character::Rook);
  Wait(3);
  Pause();
  // Long enough for bots that ignored the pause to play on, which the check of gameEnd may then
  // catch.
  Wait(20);
  EXPECT_FALSE(Manager().gameEnd);
  Resume();
  ExpectOneProperEnd();

  Tap("Restart");
  EXPECT_TRUE(App().Until([] { return Manager().IsLive(); }, 15));
  // Counted once the replay is live: the first match's win is kept, and starting again adds none.
  EXPECT_EQ(WinsCounted(), 1);
}

TEST_P(Playthrough, TheComputerBeatsAPlayerWhoDoesNothing) {
  BeginMatch(App(), GetParam(), Lineup::NobodyAgainstComputer, Character::Fenn);
  ExpectOneProperEnd();
  // The idle player is Fenn, so the computer's win has to be stored under Rook.
  EXPECT_EQ(Manager().GetWinsPlayerpref(Character::Rook), 1);
}

TEST_P(Playthrough, PausingAndResumingAfterTheFinishCountsNoSecondWin) {
  options.fps = 30;
  BeginMatch(App(), GetParam(), Lineup::BotAgainstComputer, Character::Rook);
  // Stops as soon as the match is decided, so that the pause falls between the finish and the end
  // window.
  ASSERT_TRUE(App().Until([] { return Manager().gameEnd; }, kLongestMatchSeconds));
  Pause();
  Resume();
  // Resuming must not set play going again in a match that is over, or a second finish could
  // follow.
  EXPECT_FALSE(Manager().iniciado);
  Wait(5);
  EXPECT_TRUE(EndWindowIsOpen());
  EXPECT_EQ(WinsCounted(), 1);
}

// A child whose tap on pause lands just as the countdown ends: play stands still in the pause, whatever the game
// began as the countdown ended, and goes on from there on the resume to one proper end.
TEST_P(Playthrough, APauseAsTheCountdownEndsHoldsPlayUntilTheResume) {
  constexpr std::int64_t kFinger = 7;
  options.fps = 30;
  BeginMatch(App(), GetParam(), Lineup::NobodyAgainstComputer, Character::Rook);
  Pause();
  // Restarting from the pause window gives a new countdown, which the test can watch from its
  // start.
  Tap("Restart");
  ASSERT_TRUE(App().Until([] { return Manager().estado == MatchStep::kCountdown && CanTap("Pause"); }, 15));
  // The finger is held down across the end of the countdown and lifted just after it, so the tap
  // completes at that moment. A plain Tap would not allow the wait in between.
  InputFeed::FingerDown(kFinger, ScreenPointOf(*Scenes::FindByName("Pause")));
  ASSERT_TRUE(App().Until([] { return Manager().countDownEnd; }, 10));
  InputFeed::FingerUp(kFinger);
  // The lifted finger takes effect when a frame runs, so one is needed before the pause can be
  // checked.
  App().RunFrame();
  ASSERT_TRUE(Manager().pauseGame);

  const auto before = StateOf(App());
  Wait(20);
  const auto after = StateOf(App());
  EXPECT_FALSE(Manager().iniciado) << "play runs in the pause";
  EXPECT_EQ(after["puntosRook"], before["puntosRook"]) << "points were made in the pause";
  EXPECT_EQ(after["puntosFenn"], before["puntosFenn"]) << "points were made in the pause";
  EXPECT_FALSE(Manager().gameEnd) << "the match ended in the pause";

  Resume();
  AddBot(1);
  ExpectOneProperEnd();
}

// Taken from the catalogue, so a game added there is played by these tests with no change here.
std::vector<Juego> AllGames() {
  std::vector<Juego> games;
  for (const GameInfo& info : Catalogue().gamesInfo) games.push_back(info.game);
  return games;
}

INSTANTIATE_TEST_SUITE_P(, Playthrough, testing::ValuesIn(AllGames()),
                         [](const auto& row) { return NameOf(row.param); });

}  // namespace
