#include "_Game/Scripts/Games/MatchController.h"

#include "Engine/Core/Log.h"
#include "_Game/Scripts/GameManager/Ctrl_VentanaFinJuego.h"

void MatchController::PollMatchSteps() {
  GameManager& manager = Manager();
  if (manager.estado == MatchStep::kLoaded) {
    manager.MostrarTutorial(false);
    ++manager.estado;
  } else if (manager.estado == MatchStep::kTutorial && manager.tutorialVisto) {
    OnCountdownBegins();
    manager.StartGame();
    ++manager.estado;
  } else if (manager.estado == MatchStep::kCountdown && manager.countDownEnd && !manager.pauseGame) {
    // Not in a pause: a tap on pause can land between the countdown's end and this poll, and a game begun then would
    // set its running flag under the pause and play on in it. Held, it begins on the resume.
    Iniciar();
    ++manager.estado;
    if (Decided()) Conclude();
  }
}

void MatchController::DeclareWinner(int player) {
  if (Decided()) return;
  winner_ = player;
  if (Manager().estado == MatchStep::kPlay) Conclude();
}

void MatchController::Conclude() {
  GameManager& manager = Manager();
  manager.gameEnd = true;
  manager.iniciado = false;
  manager.AddWinPlayerpref(*winner_ - 1);
  manager.ventanaFin->SetWinner(winner_ == 1);
  onMatchEnded.Raise(*winner_);
  Log::Info("P1 {} - {} P2", manager.GetWinsPlayerpref(0), manager.GetWinsPlayerpref(1));
  manager.EndGame();
}
