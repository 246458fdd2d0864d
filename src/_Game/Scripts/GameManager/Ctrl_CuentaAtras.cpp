#include "_Game/Scripts/GameManager/Ctrl_CuentaAtras.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Scenes.h"
#include "_Game/Scripts/GameManager/GameManager.h"

namespace {
constexpr float kLingerSeconds = 0.5f;
}

void Ctrl_CuentaAtras::OnCreate() {
  Scenes::OnLoaded().Add(*this, [this] { Object().SetActive(false); });
}

void Ctrl_CuentaAtras::OnFrame() {
  // A restart clears the pause a moment before the scene goes, and this countdown must not finish for the next match.
  const bool held = Manager().pauseGame || Manager().estado == MatchStep::kLoading;
  animator->speed = held ? 0 : 1;
}

void Ctrl_CuentaAtras::SonidoTick() { PlayClip(Manager().audiotick); }

Routine Ctrl_CuentaAtras::EsperarYOcultar() {
  Manager().countDownEnd = true;
  co_await RealSeconds(kLingerSeconds);
  Object().SetActive(false);
}
