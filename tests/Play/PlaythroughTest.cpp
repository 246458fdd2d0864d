// Every game of the catalogue is played from the menu to its end window.
#include "Support/AppTest.h"

namespace {

struct Playthrough : AppTest, testing::WithParamInterface<Juego> {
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
  Wait(20);
  EXPECT_FALSE(Manager().gameEnd);
  Resume();
  ExpectOneProperEnd();

  Tap("Restart");
  EXPECT_TRUE(App().Until([] { return Manager().IsLive(); }, 15));
  EXPECT_EQ(WinsCounted(), 1);
}

TEST_P(Playthrough, TheComputerBeatsAPlayerWhoDoesNothing) {
  BeginMatch(App(), GetParam(), Lineup::NobodyAgainstComputer, Character::Fenn);
  ExpectOneProperEnd();
  EXPECT_EQ(Manager().GetWinsPlayerpref(Character::Rook), 1);
}

TEST_P(Playthrough, PausingAndResumingAfterTheFinishCountsNoSecondWin) {
  options.fps = 30;
  BeginMatch(App(), GetParam(), Lineup::BotAgainstComputer, Character::Rook);
  ASSERT_TRUE(App().Until([] { return Manager().gameEnd; }, kLongestMatchSeconds));
  Pause();
  Resume();
  EXPECT_FALSE(Manager().iniciado);
  Wait(5);
  EXPECT_TRUE(EndWindowIsOpen());
  EXPECT_EQ(WinsCounted(), 1);
}

std::vector<Juego> AllGames() {
  std::vector<Juego> games;
  for (const GameInfo& info : Catalogue().gamesInfo) games.push_back(info.game);
  return games;
}

INSTANTIATE_TEST_SUITE_P(, Playthrough, testing::ValuesIn(AllGames()),
                         [](const auto& row) { return NameOf(row.param); });

}  // namespace
