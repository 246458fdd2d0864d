// The piece that slides along the centre line: the bumper, or the cannon that catches the ball and fires it anywhere.
//
// Its animator takes the trigger "toque" (hit), or "disparar" (fire), whose animation must call DispararBola.
#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Physics/Body.h"
#include "Engine/Physics/ContactListener.h"

class Animator;

namespace Pinball {

class Ctrl_GamePinball;

class Ctrl_PinballBumper : public Component, public ContactListener {
 public:
  float posXMax = 320;      // it turns back this far from the middle
  bool dirPositivo = true;  // it is going right
  Ref<Body> body;
  Vec2 velocity{};  // put by while it is frozen
  Ref<Ctrl_GamePinball> ctrlGame;
  bool esCanon = false;       // it is the cannon
  bool bolaAtrapada = false;  // and holds the ball
  Ref<Body> bodyBola;
  float velRotacion = 180;  // the cannon's spin

  // Sets off to a random side.
  void Activar();
  // "Fire the ball".
  void DispararBola();

 private:
  void OnCreate() override;
  void OnDisable() override;
  void OnStep() override;
  void OnCollision(GameObject& other) override;
  void OnTriggerEnter(GameObject& other) override;
  void WorkCannon();

  Ref<Animator> animator_;
  Vec2 shot_{};  // waits for a step in which the ball can move, since a frozen body drops its forces
};

}  // namespace Pinball
