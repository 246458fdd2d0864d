// The pinball's controller: it serves the ball, counts the goals and ends the match.
#pragma once

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "_Game/Scripts/Games/MatchController.h"

namespace Pinball {

class Ctrl_PinballBola;

inline constexpr Color kRookGradient = Color::Hex(0x001F3F), kFennGradient = Color::Hex(0xFD0A00);

class Ctrl_GamePinball : public MatchController {
 public:
  Ref<Label> txtPuntosP1, txtPuntosP2;
  Ref<Ctrl_PinballBola> bola;              // the ball
  Ref<GameObject> goPosIniP1, goPosIniP2;  // the serve points
  int puntosP1 = 0, puntosP2 = 0;          // the goals that each side has let in
  int puntosMax = 5;                       // so many lose the match
  Ref<GameObject> goBumper, goCanon;       // they take turns in the middle

  // The scene has Rook at the bottom and Fenn at the top. These change over when player 1 is Fenn. A "pala" is a
  // flipper; its renderer 1 is the inner part and 2 the outer.
  Ref<Image> bgSpriteRenderer;
  Ref<GameObject> bgReverseRefenrence;
  Ref<Image> p1BackSpriteRenderer, p1BackGradientSpriteRenderer;
  Ref<Image> p1Pala1MeshRenderer1, p1Pala1MeshRenderer2, p1Pala2MeshRenderer1, p1Pala2MeshRenderer2;
  Ref<Image> p2BackSpriteRenderer, p2BackGradientSpriteRenderer;
  Ref<Image> p2Pala1MeshRenderer1, p2Pala1MeshRenderer2, p2Pala2MeshRenderer1, p2Pala2MeshRenderer2;
  Sprite rookBackSprite, fennBackSprite;
  Color p1PalaInteriorMaterial, p1PalaExteriorMaterial, p2PalaInteriorMaterial, p2PalaExteriorMaterial;

  // With the side that let it in.
  Event<int> onGoal;

  // A goal against that side. Only the first of each serve counts, paused or not.
  void AddPunto(int iJugador);
  // Serves from that side.
  void ReiniciarBola(int iJugadorSaca);
  // Shows the scores.
  void ActualizarPuntuaciones();
  // The sounds of a flipper, and of the bumper or the cannon.
  void SonidoBarra();
  void SonidoBumper();

  void Iniciar() override;
  // The code is the side that let in the deciding goal: the loser.
  void TerminarPartida(int iGanador) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  Routine EsperarYReiniciarBola(int iJug);  // waits, and then serves from that side or ends the match

  // From a serve to its goal. The manager's `iniciado` cannot tell, since the pause window writes it too.
  bool rallyOn_ = false;
};

}  // namespace Pinball
