#include "_Game/Games/6_Chapas/Ctrl_TiradorChapas.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Physics/Physics.h"
#include "_Game/Games/6_Chapas/Ctrl_Chapa.h"
#include "_Game/Games/6_Chapas/Ctrl_GameCapRace.h"

namespace Chapas {
namespace {

constexpr float kGiveUpSeconds = 0.1f;
constexpr float kEndless = std::numeric_limits<float>::max();

}  // namespace

void Ctrl_TiradorChapas::OnFirstFrame() {
  chapa->tirador = this;
  if (!cpuControlled) return;
  fuerzaErrorMax = 1.25f;
  errorAnguloMax = 35;
  fuerzaErrorMin = 0.75f;
  fEsperaMin = 1;
  fEsperaMax = 2;
}

void Ctrl_TiradorChapas::OnFrame() {
  if (!cpuControlled && chapa->tirando) FollowFinger();
  if (!Manager().IsLive()) return;
  if (cpuControlled) return PlayComputer();
  if (!chapa->tirando && !chapa->moviendo) CatchFinger();
}

// The finger is watched through a pause too, since once it is lifted its number goes to the next one that lands.
void Ctrl_TiradorChapas::FollowFinger() {
  const bool live = Manager().IsLive();
  const auto touch = Input::FindTouch(touchAct.fingerId);
  if (!touch || (touch->Over() && !live)) return chapa->DropDrag();
  if (!live) return;
  touchAct = *touch;
  chapa->OnTouchActualizar(touchAct, rotado);
}

// The ray runs outwards from the middle of the screen, so it never reaches the other player's shooter.
void Ctrl_TiradorChapas::CatchFinger() {
  for (const Touch& touch : Input::Touches()) {
    if (touch.phase != TouchPhase::Began) continue;
    const Vec2 origin = mainCamera->ScreenToWorld(touch.position);
    const auto hit = Physics::Raycast(origin, origin, kEndless, MaskOf(Object().layer));
    if (!hit || hit->object != &Object()) continue;
    touchAct = touch;
    chapa->OnTouchDown(touchAct);
    return;  // a second finger of the same frame would take over a drag that began under the first
  }
}

void Ctrl_TiradorChapas::PlayComputer() {
  if (!chapa->tirando && !chapa->moviendo && !cpuTirando) Start(TiradaCPU());
  if (chapa->moviendo) cpuTirando = chapa->tirando = false;
}

Routine Ctrl_TiradorChapas::TiradaCPU() {
  cpuTirando = true;
  co_await Seconds(Random::Float(fEsperaMin, fEsperaMax));
  if (chapa->moviendo) {
    co_await Seconds(kGiveUpSeconds);
    chapa->tirando = false;
  } else if (const GameObject* target = CalcularCheckPointObj()) {
    ShootAt(*target);
  } else {
    Log::Info(">>Tirada CPU sin objetivo");
  }
  cpuTirando = false;
}

void Ctrl_TiradorChapas::ShootAt(const GameObject& target) {
  const Vec2 way = target.Position() - chapa->Object().Position();
  const float angleError = Random::Float(-errorAnguloMax, errorAnguloMax);
  const float forceError = Random::Float(fuerzaErrorMin, fuerzaErrorMax);
  chapa->TiroCPU(glm::radians(AngleOf(way) + angleError),
                 fuerzaMax * (glm::length(way) / distMaxFuerzaMax) * forceError);
}

GameObject* Ctrl_TiradorChapas::CalcularCheckPointObj() {
  if (!ctrl_GameCapRace) ctrl_GameCapRace = Scenes::FindByName("Game")->Get<Ctrl_GameCapRace>();
  for (const auto& checkpoint : ctrl_GameCapRace->lCheckpoints) {
    if (glm::distance(checkpoint->Position(), chapa->Object().Position()) <= distMaxFuerzaMax) return checkpoint.Get();
  }
  return nullptr;
}

}  // namespace Chapas
