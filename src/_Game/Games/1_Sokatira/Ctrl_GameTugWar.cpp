/*
 * Turns each accepted tap into a burst of pushes on the rope. Buttons, test keys and the
 * computer's meter all come in through ClickTirar, which takes the quality from the meter, starts
 * Empujar and raises onPull for the heroes. The match ends when a goal calls TerminarPartida.
 */
#include "_Game/Games/1_Sokatira/Ctrl_GameTugWar.h"

#include "Engine/Core/Log.h"
#include "_Game/Games/1_Sokatira/Ctrl_FuerzaTugWar.h"
#include "_Game/Games/1_Sokatira/MeterColors.h"
#include "_Game/Scripts/GameManager/GameManager.h"
#include "_Game/Scripts/Games/TestKeys.h"

namespace Sokatira {
namespace {

constexpr float kFullForce = 90;
constexpr int kPushesPerPull = 5;
constexpr float kSecondsBetweenPushes = 0.1f;

void Recolour(const std::array<Ref<Image>, 5>& images, const MeterColors& colors) {
  for (std::size_t i = 0; i < images.size(); ++i) images[i]->color = colors[i];
}

}  // namespace

void Ctrl_GameTugWar::OnCreate() {
  if (Manager().character != Character::Fenn) return;
  p1SpriteRenderer->sprite = fennSprite;
  p2SpriteRenderer->sprite = rookSprite;
  p1SpriteRenderer->flipY = p2SpriteRenderer->flipY = true;
  Recolour({p1ArrowSprite, p1line1Sprite, p1line2Sprite, p1line3Sprite, p1line4Sprite}, kFennMeter);
  Recolour({p2ArrowSprite, p2line1Sprite, p2line2Sprite, p2line3Sprite, p2line4Sprite}, kRookMeter);
}

void Ctrl_GameTugWar::OnFirstFrame() {
  if (!Manager().IsSolo()) return;
  lBotTirar[1]->SetActive(false);
  // The meter's own first frame reads this flag to set its error and start its first wait, so it
  // has to be set by then.
  lBarrasMov[1]->cpu = true;
}

void Ctrl_GameTugWar::OnFrame() {
  // ClickTirar reads this flag during the call, so it covers just the test keys' taps.
  cheating = true;
  for (const int player : kPlayers) {
    if (TestKeyFor(player)) ClickTirar(player);
  }
  cheating = false;
  PollMatchSteps();
}

void Ctrl_GameTugWar::ClickTirar(int iJugador) {
  if (!Manager().iniciado) return;
  float quality = lBarrasMov[iJugador - 1]->ObtFuerzaClick();
  // A test pull counts as perfect, even in a pass that is already used up.
  if (cheating) quality = 1;
  if (quality == Ctrl_FuerzaTugWar::kAlreadyTapped || quality * quality <= 0) return;
  // Squaring rewards accuracy: at the starting multiplier a quality of 1 pushes with 90, and 0.5
  // with just 22.5.
  Start(Empujar(iJugador, quality * quality * (fMultiplicadorFuerzaTiempo * kFullForce)));
  onPull.Raise(iJugador, quality);
}

// Each pull runs by itself, its fifth push 0.4 seconds after the first, so the pushes of
// overlapping pulls add up.
Routine Ctrl_GameTugWar::Empujar(int iJugador, float fuerza) {
  for (int push = 0; push < kPushesPerPull; ++push) {
    cuerdaBody->AddForce({0, iJugador == 1 ? -fuerza : fuerza});
    co_await Seconds(kSecondsBetweenPushes);
  }
}

void Ctrl_GameTugWar::Iniciar() { Manager().iniciado = true; }

void Ctrl_GameTugWar::TerminarPartida(int iGanador) {
  Log::Info("Terminar partida: {}", iGanador);
  // Any code but 2 counts as a win for player 1.
  DeclareWinner(iGanador == 2 ? 2 : 1);
}

}  // namespace Sokatira
