// One ship ("nave"): its energy, its shield and its energy bars. A person raises the shield by holding a finger on the
// ship's half of the screen, the computer when its sensor has just seen something.
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Event.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Input/Input.h"

namespace Asteroides {

class Ctrl_GameNaves;
class Ctrl_NavesIADetector;

class Ctrl_Nave : public Component {
 public:
  float energiaMax = 20;           // full energy
  float asteroideDamage = 1.953f;  // what a rock costs a ship with its shield down
  float energiaAct = 0;            // the energy left
  Ref<GameObject> goEscudo;        // the shield ("escudo") in use: one of the next two
  Ref<GameObject> goEscudoRook, goEscudoFenn;
  Ref<GameObject> goCentro;  // splits the screen between the two halves
  Ref<Image> imgBarra, imgBarra2;
  int numJugador = 1;         // 1 is player 2's ship at the top, and 2 player 1's at the bottom
  bool escudoActivo = false;  // the shield is wanted
  Ref<Camera> cam;
  Ref<Ctrl_GameNaves> ctrlGame;
  Template goParticulasAsteroide;           // a rock breaking
  Template goParticulasImpacto;             // a rock striking the ship
  bool controladoCPU = false;               // the computer flies it
  double ultimoMomentoAsteroideCerca = -1;  // when the sensor last felt something
  Ref<Animator> impactoAnimator;            // with the trigger "impacto"
  Ref<Ctrl_NavesIADetector> ctrlIA;         // the computer's sensor

  // A rock struck the ship, and it is destroyed.
  Event<> onImpacto, onDestruida;

  // A rock has reached the ship.
  void CollisionAsteroide(GameObject& goAsteroide);
  // Breaks the rock, with its effect and sound.
  void DestruirAsteroide(GameObject& goAsteroide);
  // Loses the ship and ends the match.
  void DestruirNave();
  // The touch lies on this ship's half of the screen.
  bool TouchDentroArea(const Touch& touch) const;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
  bool ShieldWanted() const;
  Routine GoDown();  // slides off the screen
};

}  // namespace Asteroides
