// The tug of war's controller: it turns taps into pulls on the rope.
#pragma once

#include "Engine/Graphics/Image.h"
#include "Engine/Physics/Body.h"
#include "_Game/Scripts/Games/MatchController.h"

namespace Sokatira {

class Ctrl_FuerzaTugWar;

class Ctrl_GameTugWar : public MatchController {
 public:
  // Lists hold player 1's and then player 2's.
  std::vector<Ref<Ctrl_FuerzaTugWar>> lBarrasMov;  // the meters
  Ref<Body> cuerdaBody;                            // the rope
  std::vector<Ref<GameObject>> lBotTirar;          // the pull buttons
  float fMultiplicadorFuerzaTiempo = 1;            // of both players' force; it grows through the match

  // The scene has Rook at the bottom and Fenn, upside down, at the top. These change over when player 1 is Fenn.
  Ref<Image> p1SpriteRenderer, p2SpriteRenderer;
  Sprite rookSprite, fennSprite;
  Ref<Image> p1ArrowSprite, p1line1Sprite, p1line2Sprite, p1line3Sprite, p1line4Sprite;
  Ref<Image> p2ArrowSprite, p2line1Sprite, p2line2Sprite, p2line3Sprite, p2line4Sprite;

  // With the player and the tap's quality.
  Event<int, float> onPull;

  // "Pull".
  void ClickTirar(int iJugador);

  void Iniciar() override;
  // The code is the winning player.
  void TerminarPartida(int iGanador) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  Routine Empujar(int iJugador, float fuerza);  // "push"

  bool cheating = false;  // a test key is pulling
};

}  // namespace Sokatira
