#include "_Game/Games/1_Sokatira/Ctrl_FuerzaTugWar.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "_Game/Games/1_Sokatira/Ctrl_GameTugWar.h"
#include "_Game/Scripts/GameManager/GameManager.h"

namespace Sokatira {
namespace {

constexpr float kFirstError = 0.25f;
constexpr float kForceGrowth = 0.1f;
constexpr float kBriskSpeed = 90, kTopSpeed = 300;

// What each bounce multiplies by, below the brisk speed and from it on.
struct Growth {
  float speed, error;
};
constexpr Growth kEarlyGrowth{1.1f, 1.05f}, kLateGrowth{1.05f, 1.03f};

}  // namespace

void Ctrl_FuerzaTugWar::OnFirstFrame() {
  if (!cpu) return;
  pError = kFirstError;
  Start(EsperarTapCPU());
}

void Ctrl_FuerzaTugWar::OnFrame() {
  if (!Manager().iniciado) return;
  goFlecha->MoveBy({iDir * velMov * Time::Delta(), 0});
  // Only on the way out: after a long frame the arrow may need several short ones to come back inside.
  if (goFlecha->At().x * iDir < movXMax) return;
  iDir = -iDir;
  AumentarVelocidad();
}

void Ctrl_FuerzaTugWar::AumentarVelocidad() {
  clicked = false;
  ctrl_GameTugWar->fMultiplicadorFuerzaTiempo += kForceGrowth;
  const Growth growth = velMov < kBriskSpeed ? kEarlyGrowth : kLateGrowth;
  velMov = std::min(velMov * growth.speed, kTopSpeed);
  pError *= growth.error;
  if (cpu) Start(EsperarTapCPU());
}

float Ctrl_FuerzaTugWar::ObtFuerzaClick() {
  if (std::exchange(clicked, true)) return kAlreadyTapped;
  const float quality = 1 - std::abs(goFlecha->At().x) / movXMax;
  const int band = quality > kExcellent ? 2 : quality > kGood ? 1 : 0;
  const ClipBank& clips = Manager();
  PlayClip(clips.ropeAudios);
  lParticulas[band]->Restart();
  PlayClip(std::array{clips.tagFail, clips.tagAlmostFail, clips.tagSuccess}[band]);
  return quality;
}

Routine Ctrl_FuerzaTugWar::EsperarTapCPU() {
  co_await Seconds(movXMax / velMov * (1 + Random::Float(-pError, pError)));
  ctrl_GameTugWar->ClickTirar(2);
}

}  // namespace Sokatira
