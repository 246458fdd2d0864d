// The end-of-game window ("ventana de fin de juego"): who won, the tallies, and the way on.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"
#include "_Game/Scripts/GameManager/ClipBank.h"
#include "_Game/Scripts/GameManager/MatchTypes.h"

class Label;

// The four panels each have an animator with the trigger "next". All that is shown by choice starts hidden.
class Ctrl_VentanaFinJuego : public Component {
 public:
  Ref<Label> txtTitulo;
  Ref<GameObject> imgJuegoContainer;  // a picture for each game, in the order of Juego
  Ref<Label> txtPuntos1, txtPuntos2;  // Rook's wins and Fenn's
  Ref<Label> txtP1, txtP2;            // the names beside them
  Ref<GameObject> vPuntuaciones;      // the tallies' panel
  Ref<GameObject> confetiEndPanel;
  Ref<GameObject> onePlayerWin, onePlayerWinRook, onePlayerWinFenn;
  Ref<GameObject> onePlayerLose, onePlayerLoseRook, onePlayerLoseFenn;

  // These two are turned by player 1's character alone, so Fenn's is built upside down; each then faces its winner.
  Ref<GameObject> twoPlayersRookWins, confetitwoPlayersRookWins;
  Ref<GameObject> twoPlayersFennWins, confetitwoPlayersFennWins;

  bool player1Wins = false;
  Event<> onOpen;

  void SetWinner(bool player1Won) { player1Wins = player1Won; }
  void CLickRestart();
  void ClickMenu();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void ShowOnePlayerResult(Character character);
  void ShowTwoPlayerResult(Character winner);
  void ShowTexts();

  Routine LoopEndingAudio(bool victoria);
  Routine WaitAndPlayAudio(ClipBank::Clips audios, float waitTime);
  Routine EsperarYOPciones();  // "wait, then the options"
};
