// The ships game's controller ("naves" are ships): it sends waves of rocks at both ships, holds them during a pause
// and ends the match when a ship is lost.
#pragma once

#include "Engine/Graphics/Image.h"
#include "_Game/Scripts/Games/MatchController.h"

namespace Asteroides {

class Ctrl_GameNaves : public MatchController {
 public:
  Template goAsteroide;              // a rock, with the children "azul" and "naranja" that show whose it is
  Ref<GameObject> nave1, nave2;      // player 2's ship at the top, and player 1's at the bottom
  Ref<GameObject> posAsteroides;     // the launch point, which holds every rock
  float acelerador = 1;              // the rocks' speed factor
  int rondaAct = 1;                  // the number of the next wave ("ronda")
  int numAsteroides = 1;             // launches in the current wave
  Ref<GameObject> goNodo3D;          // holds the effects
  std::vector<Vec2> asteroidsSpeed;  // put by during a pause

  // The scene has Rook at the bottom and Fenn at the top. These change over when player 1 is Fenn.
  Ref<Image> p1SpriteRenderer, p2SpriteRenderer;
  Sprite rookSprite, fennSprite;
  Ref<Image> p1Image1, p1Image2, p1Image3, p1Image4, p1Image5, p1Image6;
  Ref<Image> p2Image1, p2Image2, p2Image3, p2Image4, p2Image5, p2Image6;
  std::vector<Ref<Image>> p1shieldMaterial, p2shieldMaterial;  // every look of each ship's shield

  // A launch has sent a rock at each ship.
  Event<> onLaunch;

  // Schedules one wave, its launches and the next wave.
  void CrearRondaAsteroides();
  // "Create a rock" for each ship.
  void CrearAsteroide(float velAst);

  void Iniciar() override;
  // The code is the surviving ship's number: 1 when player 2 won, 2 when player 1 did.
  void TerminarPartida(int iGanador) override;

 private:
  void OnCreate() override;
  void OnFrame() override;
  void HoldAsteroids();
  GameObject& Launch(const GameObject& target, float size, float speed, const char* hidden);

  Routine EsperarYCrearAsteroide(float tiempoEspera, float velocidad);
  Routine EsperarYCrearRondaAsteroides(float tiempoEspera);
};

}  // namespace Asteroides
