// The main menu: its music and tallies, and the mode window in which player 1 picks a character and starts a game.
#pragma once

#include "Orvane/Utility/Singleton.h"
#include "_Game/Scripts/GameManager/MatchTypes.h"

class Animator;
class Label;

class Ctrl_Menu : public Singleton<Ctrl_Menu> {
 public:
  static constexpr float kSwitchSeconds = 0.5f;  // the picker's change of character; the name follows half-way
  static constexpr float kCloseSeconds = 0.2f;

  Ref<GameObject> vModoJuego;  // the mode window; its animator has the trigger "close"
  Ref<GameObject> rookText, fennText;
  Ref<Label> txtNombreJuegoAct;                            // the chosen game's name
  Ref<Animator> bgAnimator, logoAnimator, scrollAnimator;  // disabled but for the first menu of a run
  Ref<Animator> characterSelectorAnimator;                 // triggers "left" and "right", and the bool "rook"
  Ref<Label> rookPointsText, fennPointsText;

  void ClickJuego(int iJuego);
  void MostrarOpcionesJuego();  // "show the game's options": opens the mode window
  void CerrarVentanaModoJuego() { Start(CloseModeWindow()); }

  // The left arrow and the right one.
  void FlechaIzquierda() { SwitchCharacter("left"); }
  void FlechaDerecha() { SwitchCharacter("right"); }
  void SwitchName(bool isRookOrFenn) { Start(ShowName(isRookOrFenn)); }

  void Click1Player() { ChooseMode(ModoJuego::Solo); }
  void Click2Players() { ChooseMode(ModoJuego::MultiLocal); }
  void AbrirJuegoAct();  // "open the current game"

 private:
  void OnFirstFrame() override;
  void SwitchCharacter(const char* trigger);
  void ChooseMode(ModoJuego mode);

  Routine PlayIntro();
  Routine ShowName(bool rook);
  Routine CloseModeWindow();

  double lastArrowTime = 0;
};
