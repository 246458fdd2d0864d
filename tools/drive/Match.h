// Plays one match to its end window and says how it went.
#pragma once

#include "_Game/Scripts/GameManager/MatchTypes.h"
#include "drive/Harness.h"

enum class Lineup { BotAgainstComputer, NobodyAgainstComputer, BotAgainstBot };

inline constexpr double kLongestMatchSeconds = 300;

struct MatchResult {
  bool ended = false;  // the end window opened in time
  bool player1Wins = false;
  double seconds = 0;   // of play
  int winsCounted = 0;  // in the two tallies together
  bool winnerCredited = false;
  int errors = 0;

  bool Sound() const { return ended && winsCounted == 1 && winnerCredited && errors == 0; }
};

// Starts the match and seats its bots.
void BeginMatch(Harness& app, Juego game, Lineup lineup, Character character);

// Plays on a match that is not yet decided, and lingers on its end window in case a second win is counted.
MatchResult FinishMatch(Harness& app);
