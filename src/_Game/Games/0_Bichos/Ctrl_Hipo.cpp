/*
 * Carries a bite from the touch to the score. Comer triggers the animation, which opens and shuts
 * the mouth's collider through its callbacks; a ball that meets the collider is taken off the
 * game's list, scored and destroyed. When the animation ends, the hippo may bite again, the balls
 * are stirred, and the computer's next wait begins.
 */
#include "_Game/Games/0_Bichos/Ctrl_Hipo.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Input/Input.h"
#include "_Game/Games/0_Bichos/Ctrl_IndicadorPuntosHipo.h"
#include "_Game/Games/0_Bichos/Ctrl_PelotaHipo.h"

namespace Bichos {
namespace {

constexpr float kShortestCpuWait = 0.1f, kLongestCpuWait = 0.6f;
constexpr float kLongestLabelDelay = 0.2f;  // so that a mouthful is counted out one ball at a time
constexpr float kLabelScale = 2;
constexpr Color kRookScore = Color::Hex(0x123EE1), kFennScore = Color::Hex(0xFF861D);

}  // namespace

void Ctrl_Hipo::OnCreate() {
  ShowScore();
  if (Manager().character == Character::Fenn) txtPuntos->style.color = iJugador == kTopHippo ? kRookScore : kFennScore;
}

void Ctrl_Hipo::OnFrame() {
  if (cpu || !Manager().iniciado) return;
  for (const Touch& touch : Input::Touches()) {
    // Comer sets comiendo at once, so a second touch in the same frame starts nothing.
    if (touch.phase == TouchPhase::Began && !comiendo && HalfAt(touch.position) == iJugador) Comer();
  }
}

int Ctrl_Hipo::HalfAt(Vec2 screenPoint) const {
  return screenPoint.y > Camera::Main()->WorldToScreen(goCentro->Position()).y ? kTopHippo : kBottomHippo;
}

void Ctrl_Hipo::Comer() {
  anim->SetTrigger("comer");
  comiendo = true;
  PlayClip(Manager().audiosComer);
}

Routine Ctrl_Hipo::EsperarYComerCPU() {
  // The wait comes first, and is drawn again while a bite is under way or the match has not begun.
  // One bite ends the routine; AnimacionTerminadaComer starts the next.
  do {
    co_await Seconds(Random::Float(kShortestCpuWait, kLongestCpuWait));
  } while (comiendo || !cpu || !Manager().iniciado);
  Comer();
}

void Ctrl_Hipo::ActivarColliderComer() {
  ActivarColliderComer(true);
  partículasHostiaca->Play();
}

void Ctrl_Hipo::AnimacionTerminadaComer() {
  Log::Info("11111111111");
  comiendo = false;
  game->EmpujarPelotas();
  if (cpu) Start(EsperarYComerCPU());
}

void Ctrl_Hipo::OnTriggerEnter(GameObject& other) {
  if (other.tag != Ctrl_PelotaHipo::kTag) return;
  Log::Info("Comer pelota");
  const auto& ball = *other.Get<Ctrl_PelotaHipo>();
  // The ball leaves the list before it is destroyed, because EmpujarPelotas follows each entry and
  // the spawners count them against the cap.
  std::erase_if(game->lPelotas, [&ball](const auto& each) { return each.Get() == &ball; });

  const int numPuntos = WorthOf(ball);
  txtPuntosAnimator->SetTrigger(ball.iValor != 0 ? "point" : "wrong");
  // The routine may resume after the ball is gone, so it takes the position by value.
  Start(EfectoGanarPuntos(numPuntos, other.LocalPosition()));
  onEaten.Raise(other, numPuntos);
  other.Destroy();
  AddPoints(numPuntos);
}

int Ctrl_Hipo::WorthOf(const Ctrl_PelotaHipo& ball) const {
  const bool ownFace = ball.characterTarget == Manager().CharacterOf(PlayerOfHippo(iJugador));
  // A ball with Rook's face, worth 1, gives Rook's hippo 2 and a hippo of another character 1;
  // mud, worth 0, stays 0 either way.
  return ownFace ? 2 * ball.iValor : ball.iValor;
}

void Ctrl_Hipo::AddPoints(int points) {
  puntos += points;
  ShowScore();
  if (puntos >= game->targetPoints) game->TerminarPartida(iJugador);
}

void Ctrl_Hipo::ShowScore() { txtPuntos->SetText(fmt::format("{}/{}", puntos, game->targetPoints)); }

Routine Ctrl_Hipo::EfectoGanarPuntos(int numPuntos, Vec2 vPos) {
  co_await Seconds(Random::Looks().Float(0, kLongestLabelDelay));
  GameObject& label = Object().Parent()->Parent()->Instantiate(game->pfPuntos);
  label.SetPlace({.at = vPos, .rotation = iJugador == kTopHippo ? 180.f : 0.f, .scale = Vec2(kLabelScale)});
  label.Get<Ctrl_IndicadorPuntosHipo>()->SetPuntos(numPuntos, iJugador);

  const ClipBank& clips = Manager();
  PlayClip(numPuntos == 1 ? clips.audio1Puntos : numPuntos > 1 ? clips.audio2Puntos : clips.audioNPuntos);
}

}  // namespace Bichos
