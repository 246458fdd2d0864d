// The jump-rope game's controller: it sends both players the same pieces ever faster, and keeps scores and runs.
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/UI/Button.h"
#include "_Game/Scripts/Games/MatchController.h"

namespace Comba {

class Ctrl_CarrilJumpRope;

inline constexpr int kLanes = 4;

class Ctrl_gameJumpRope : public MatchController {
 public:
  using Lanes = std::vector<Ref<Ctrl_CarrilJumpRope>>;

  struct Hit {
    int player, lane;
    int grade;   // from 1 to 3
    int points;  // with the run's multiplier
  };

  // Lists of two hold player 1's and then player 2's.
  float velMov = 0;        // the pieces' speed at first
  float tEntreSaltos = 0;  // seconds between them at first
  Lanes lCarrilesP1, lCarrilesP2;
  int puntosGanar = 0;            // points to win
  float fAceleracion = 1;         // the pace
  std::vector<int> lPuntosRacha;  // hits in a row
  std::vector<Ref<Button>> lBotonesP2;
  float fProbCPU = 100;          // the percentage of its pieces that the computer presses for
  float fErrorCPUTiempo = 0.1f;  // how far its timing may be off, as a share of its wait
  std::vector<Ref<Label>> lTxtPuntos;
  std::vector<int> lPuntos;              // the scores; empty until play begins
  std::vector<Ref<Animator>> animators;  // Rook's and then Fenn's, with the triggers "play" and "fail"

  // The scene has Rook at the bottom. These change over when player 1 is Fenn.
  Ref<GameObject> bg, bgReverseReference;
  Ref<Image> p1Image1, p1Image2, p1Image3, p1Image4, p1Image5;  // two dark, two bright and one pale
  Ref<Image> p2Image1, p2Image2, p2Image3, p2Image4, p2Image5;
  Ref<GameObject> rookContainer, fennContainer;
  static constexpr float kRookRise = 1.95f, kFennDrop = 1;  // how far they then move, in world units

  Event<const Hit&> onHit;
  Event<int> onMiss, onScore;  // with the player

  // What a run of that many hits multiplies its last one by.
  static int MultiplierFor(int run);
  const Lanes& LanesOf(int player) const { return player == 1 ? lCarrilesP1 : lCarrilesP2; }

  // Buttons and lanes ("calles") count from 1.
  void ClickBotonP1(int iBoton);
  void ClickBotonP2(int iBoton);
  void ClickBoton(int iJugador, int iBoton);

  void AddPuntos(int iJugador, int iPuntos);
  // A hit, and a miss. Lane 0 has no effects and no sounds.
  void AddPuntos(int iJugador, int iPuntos, int iCalle);
  void FalloJugador(int iJugador, int iCalle);
  // "Update the points" on the screen.
  void ActualizarPuntos();
  // "Create a random jump": a piece for each player, and sometimes a second beside it.
  void CrearSaltoAleatorio();

  void Iniciar() override;
  // The code is the winning player.
  void TerminarPartida(int iGanador) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  Routine LoopCrearPiezas();
  Animator& AnimatorOf(int player) const;
};

}  // namespace Comba
