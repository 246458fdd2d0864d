// What every game's controller can do.
#pragma once

class GameInterface {
 public:
  // "Start": play begins, after the countdown.
  virtual void Iniciar() = 0;

  // "End the match". What the winner code means is each game's own affair.
  virtual void TerminarPartida(int iGanador) = 0;

 protected:
  ~GameInterface() = default;
};
