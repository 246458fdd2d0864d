/*
 * Slides a middle piece to and fro and gives it one of two roles by esCanon. The bumper answers a
 * hit with an animation and a sound. The cannon holds the ball from OnTriggerEnter until its
 * animation calls DispararBola, which leaves the shot in shot_ for WorkCannon to apply in a later
 * step.
 */
#include "_Game/Games/9_Pinball/Ctrl_PinballBumper.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"
#include "_Game/Games/9_Pinball/Ctrl_GamePinball.h"
#include "_Game/Games/9_Pinball/Ctrl_PinballBola.h"
#include "_Game/Games/9_Pinball/Freezing.h"
#include "_Game/Scripts/GameManager/GameManager.h"

namespace Pinball {
namespace {

constexpr float kSlideSpeed = 1;
constexpr float kShotForce = 5000;

bool TossCoin() { return Random::Int(0, 100) > 50; }

}  // namespace

void Ctrl_PinballBumper::OnCreate() {
  body = Object().Get<Body>();
  animator_ = Object().Get<Animator>();
  Activar();
  if (TossCoin()) velRotacion = -velRotacion;
}

// Hiding it cuts the firing animation short, so it must not come back with a hold on the ball.
void Ctrl_PinballBumper::OnDisable() {
  bolaAtrapada = false;
  shot_ = {};
}

void Ctrl_PinballBumper::Activar() {
  dirPositivo = !TossCoin();
  // Thawed directly, since Freeze would bring back the speed put by earlier.
  body->SetFrozen(false);
  body->SetVelocity({dirPositivo ? kSlideSpeed : -kSlideSpeed, 0});
}

void Ctrl_PinballBumper::OnStep() {
  Freeze(*body, velocity, Manager().pauseGame || Manager().gameEnd);
  // Stopping the animation also stops the cannon's fuse during a pause.
  animator_->speed = Manager().pauseGame ? 0 : 1;
  if (body->Frozen()) return;

  const float x = Object().LocalPosition().x;
  // Tests just the edge ahead. A piece that turns slightly beyond the right edge is next checked
  // against the left one, so it does not turn back at once.
  if (dirPositivo ? x > posXMax : x < -posXMax) {
    body->SetVelocity(-body->Velocity());
    dirPositivo = !dirPositivo;
  }
  if (esCanon) WorkCannon();
}

void Ctrl_PinballBumper::WorkCannon() {
  if (bolaAtrapada) {
    bodyBola->Object().SetPosition(Object().Position());
    bodyBola->SetVelocity(body->Velocity());  // so that it is still in the hub after the step
  }
  // The exchange empties shot_, so a shot pushes once; while the ball is frozen it is kept.
  if (!bodyBola->Frozen()) bodyBola->AddForce(std::exchange(shot_, {}));
  body->SetAngularVelocity(velRotacion);
}

void Ctrl_PinballBumper::OnCollision(GameObject& other) {
  if (esCanon || other.tag != Ctrl_PinballBola::kTag) return;
  animator_->SetTrigger("toque");
  ctrlGame->SonidoBumper();
}

void Ctrl_PinballBumper::OnTriggerEnter(GameObject& other) {
  if (other.tag != Ctrl_PinballBola::kTag) return;
  bolaAtrapada = true;
  animator_->SetTrigger("disparar");
}

void Ctrl_PinballBumper::DispararBola() {
  bolaAtrapada = false;
  // Drops the speed copied from the cannon's slide, which would otherwise bend the shot.
  bodyBola->SetVelocity({});
  shot_ = kShotForce * Direction(90 + Random::Float(0, 360));
  ctrlGame->SonidoBumper();
}

}  // namespace Pinball
