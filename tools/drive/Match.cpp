/*
 * Sets up a match through the app's own menus, then runs it to the end window and measures the
 * outcome. BeginMatch() comes first, and FinishMatch() compares the win tallies from before and
 * after.
 */
#include "drive/Match.h"

#include "Engine/Core/Log.h"
#include "_Game/Scripts/GameManager/Ctrl_VentanaFinJuego.h"
#include "_Game/Scripts/GameManager/GameManager.h"
#include "drive/Bots/Bots.h"
#include "drive/Navigation.h"
#include "drive/State.h"

namespace {

constexpr double kLingerSeconds = 3;

glm::ivec2 Tallies() { return {Manager().GetWinsPlayerpref(0), Manager().GetWinsPlayerpref(1)}; }

}  // namespace

void BeginMatch(Harness& app, Juego game, Lineup lineup, Character character) {
  StartMatch(app, game, lineup == Lineup::BotAgainstBot ? ModoJuego::MultiLocal : ModoJuego::Solo, character);
  // Bots are seated after StartMatch() has returned, when play is under way.
  if (lineup != Lineup::NobodyAgainstComputer) AddBot(1);
  if (lineup == Lineup::BotAgainstBot) AddBot(2);
}

MatchResult FinishMatch(Harness& app) {
  // The tallies may hold earlier wins, so only the difference counts.
  const glm::ivec2 before = Tallies();
  const double start = app.Elapsed();

  MatchResult result;
  app.Until([] { return Manager().gameEnd; }, kLongestMatchSeconds);
  result.seconds = app.Elapsed() - start;
  // Both waits share one limit: after 280 s of play, 20 s remain for the window to open.
  result.ended = app.Until(EndWindowIsOpen, kLongestMatchSeconds - result.seconds);
  app.Wait(kLingerSeconds);

  const glm::ivec2 gained = Tallies() - before;
  result.player1Wins = Manager().ventanaFin->player1Wins;
  result.winsCounted = gained.x + gained.y;
  result.winnerCredited = gained[result.player1Wins ? 0 : 1] > 0;
  result.errors = Log::ErrorCount();
  return result;
}
