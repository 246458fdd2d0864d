/*
 * Moves a runner frame by frame, while contacts change the state that each frame reads. OnFrame
 * works out the speed factor, brings the camera along, and then either follows the stick or holds
 * a stunned runner still. Triggers count mud and hand out the cap and the boots. A bump leads to
 * StealFrom, which moves the cap, stuns the loser and shields the thief until coroutines clear
 * both states.
 */
#include "_Game/Games/5_Pillapilla/Ctrl_CorredorTag.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "_Game/Games/5_Pillapilla/Ctrl_GameTag.h"
#include "_Game/Games/5_Pillapilla/Tags.h"

namespace Pillapilla {
namespace {

constexpr float kMudFactor = 0.5f;
constexpr float kSecondsPerPoint = 1, kInvincibleSeconds = 2.5f, kStunSeconds = 2.5f;

}  // namespace

void Ctrl_CorredorTag::OnFirstFrame() {
  body = Object().Get<Body>();
  // Measured once, so the camera keeps the distance at which it was first placed.
  vMovCamara = cameraPlayer->Object().Position() - Object().Position();
}

void Ctrl_CorredorTag::OnFrame() {
  // Stops the body too, which would otherwise keep its last velocity. The boots' time stands still
  // meanwhile.
  if (!Manager().IsLive()) return Run({});
  UpdateSpeedFactor();
  cameraPlayer->Object().SetPosition(Object().Position() + vMovCamara);
  if (stunned) {
    // Has to follow UpdateSpeedFactor, which starts again from 1 and would undo the zero.
    fMultiplicadorVelocidad = 0;
    Run({});
  } else {
    Run(Normalized({joystick->movX, joystick->movY}));
    Score();
  }
  if (!Manager().IsSolo()) goPartLodo->SetActive(numBarrosTocando > 0);
}

// Rebuilt from 1 each frame, so that factors do not pile up. Mud and boots together give 0.5 * 2 =
// 1, the plain speed. The boots wear out during a stun as well.
void Ctrl_CorredorTag::UpdateSpeedFactor() {
  fMultiplicadorVelocidad = 1;
  if (numBarrosTocando > 0) {
    fMultiplicadorVelocidad = kMudFactor;
    ctrl_GameTag->AudioBarro(*goPartLodo->Get<Particles>());
  }
  if (!conZapato) return;
  fMultiplicadorVelocidad *= multiplicadorZapato;
  tZapatoRestante -= Time::Delta();
  if (tZapatoRestante <= 0) WearBoots(false);
}

void Ctrl_CorredorTag::Run(Vec2 direction) {
  body->SetVelocity(direction * velocidadBase * fMultiplicadorVelocidad);
  ShowPace(glm::length(direction) * fMultiplicadorVelocidad);
  // No direction has no angle, so a runner at rest keeps facing as it did.
  if (direction != Vec2{}) Face(direction);
}

void Ctrl_CorredorTag::Score() {
  // Counted from this runner's last point, not from when it took the cap.
  if (!conGorra || Time::Now() <= tIniCorona + kSecondsPerPoint) return;
  ctrl_GameTag->AddPuntos(numJugador, 1);
  tIniCorona = Time::Now();
}

void Ctrl_CorredorTag::OnTriggerEnter(GameObject& other) {
  if (other.tag == kMudTag) {
    ++numBarrosTocando;
    goPartLodo->SetActive(true);
    return;
  }
  if (other.tag == kCapTag) {
    WearCap(true);
    other.SetActive(false);
  } else if (other.tag == kBootTag) {
    WearBoots(true);
    ctrl_GameTag->RemoveBoot(other);
  } else {
    return;
  }
  PlayClip(Manager().itemAudio);
  onPickUp.Raise();
}

void Ctrl_CorredorTag::OnTriggerExit(GameObject& other) {
  // Patches may overlap: leaving one of two brings the count to 1, and the splashes stay.
  if (other.tag == kMudTag && --numBarrosTocando <= 0) goPartLodo->SetActive(false);
}

// Only the start of a bump steals: a chaser that stays pressed against an invincible holder has to part and bump again.
void Ctrl_CorredorTag::OnCollision(GameObject& other) {
  if (other.tag != kRunnerTag) return;
  Log::Info(">>colision jugadoress");
  StealFrom(*other.Get<Ctrl_CorredorTag>());
}

void Ctrl_CorredorTag::StealFrom(Ctrl_CorredorTag& rival) {
  if (!rival.conGorra || rival.invencible) return;
  Log::Info(">>colision con GORRA");
  rival.QuitarCorona();
  WearCap(true);
  // Keeps the loser from taking the cap straight back if the same bump is reported to it next.
  invencible = true;
  Start(EsperarQuitarInvencible());
  PlayClip(Manager().tagAudio);
  onSteal.Raise();
}

void Ctrl_CorredorTag::QuitarCorona() {
  WearCap(false);
  stunned = true;
  goPartStunned->SetActive(true);
  Start(EsperarQuitarStunned());
  PlayClip(Manager().dizzyAudio);
}

void Ctrl_CorredorTag::WearCap(bool wear) {
  conGorra = wear;
  goGorraOro->SetActive(wear);
}

void Ctrl_CorredorTag::WearBoots(bool wear) {
  conZapato = wear;
  // A second pair starts the time afresh: with 2 seconds left it goes to 5, not 7.
  tZapatoRestante = wear ? tZapatoMax : 0;
  trailBota->SetEnabled(wear);
  animator->SetBool("boots", wear);
}

Routine Ctrl_CorredorTag::EsperarQuitarInvencible() {
  co_await Seconds(kInvincibleSeconds);
  invencible = false;
}

Routine Ctrl_CorredorTag::EsperarQuitarStunned() {
  // As long as the thief's shield, so the loser can run again about when the thief can be robbed.
  co_await Seconds(kStunSeconds);
  stunned = false;
  goPartStunned->SetActive(false);
}

}  // namespace Pillapilla
