/*
 * Runs the match as a cycle: ReiniciarBola serves, AddPunto takes the goal, and
 * EsperarYReiniciarBola waits before the next serve or the end. The flag rallyOn_ is set by a
 * serve and cleared by a goal, which keeps one rally from counting twice. Both counters hold goals
 * let in, so the side that reaches puntosMax loses.
 */
#include "_Game/Games/9_Pinball/Ctrl_GamePinball.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "_Game/Games/9_Pinball/Ctrl_PinballBola.h"
#include "_Game/Games/9_Pinball/Ctrl_PinballBumper.h"
#include "_Game/Scripts/GameManager/GameManager.h"
#include "_Game/Scripts/Games/Pausing.h"
#include "_Game/Scripts/Games/TestKeys.h"

namespace Pinball {
namespace {

constexpr float kSecondsBetweenServes = 1.5f;

}

void Ctrl_GamePinball::OnCreate() {
  if (Manager().character != Character::Fenn) return;
  bgSpriteRenderer->flipX = bgSpriteRenderer->flipY = true;
  bgSpriteRenderer->Object().SetPosition(bgReverseRefenrence->Position());
  p1BackSpriteRenderer->sprite = fennBackSprite;
  p2BackSpriteRenderer->sprite = rookBackSprite;
  p1BackGradientSpriteRenderer->color = kFennGradient;
  p2BackGradientSpriteRenderer->color = kRookGradient;
  p1Pala1MeshRenderer1->color = p1Pala2MeshRenderer1->color = p2PalaInteriorMaterial;
  p1Pala1MeshRenderer2->color = p1Pala2MeshRenderer2->color = p2PalaExteriorMaterial;
  p2Pala1MeshRenderer1->color = p2Pala2MeshRenderer1->color = p1PalaInteriorMaterial;
  p2Pala1MeshRenderer2->color = p2Pala2MeshRenderer2->color = p1PalaExteriorMaterial;
}

void Ctrl_GamePinball::OnFirstFrame() {
  ActualizarPuntuaciones();
  // The ball stays hidden until ServeFrom shows it.
  bola->Object().SetActive(false);
}

void Ctrl_GamePinball::OnFrame() {
  PollMatchSteps();
  if (!rallyOn_) Manager().iniciado = false;  // resuming sets it, even between two serves
  for (const int player : kPlayers) {
    // A test key scores for its own player. AddPunto clears `iniciado`, so two keys in one frame
    // still give one goal.
    if (Manager().iniciado && TestKeyFor(player)) AddPunto(RivalOf(player));
  }
}

void Ctrl_GamePinball::Iniciar() { ReiniciarBola(Random::Int(1, 3)); }

void Ctrl_GamePinball::ReiniciarBola(int iJugadorSaca) {
  bola->ServeFrom((iJugadorSaca == 2 ? goPosIniP2 : goPosIniP1)->Position());
  Manager().iniciado = rallyOn_ = true;

  // The parity of all goals picks the piece: the bumper at 0-0, the cannon at 1-0, the bumper
  // again at 1-1.
  const bool cannonsTurn = (puntosP1 + puntosP2) % 2 == 1;
  goBumper->SetActive(!cannonsTurn);
  goCanon->SetActive(cannonsTurn);
  (cannonsTurn ? goCanon : goBumper)->Get<Ctrl_PinballBumper>()->Activar();
}

void Ctrl_GamePinball::AddPunto(int iJugador) {
  if (!rallyOn_) return;
  const int side = iJugador == 1 ? 1 : 2;
  PlayClip(Manager().golAudio);
  ++(side == 1 ? puntosP1 : puntosP2);
  Manager().iniciado = rallyOn_ = false;
  // The side that scored serves next.
  Start(EsperarYReiniciarBola(RivalOf(side)));
  ActualizarPuntuaciones();
  // Raised after the count has gone up, since the goal stars use it as their index.
  onGoal.Raise(side);
}

Routine Ctrl_GamePinball::EsperarYReiniciarBola(int iJug) {
  co_await UnpausedSeconds(kSecondsBetweenServes);
  if (puntosP1 < puntosMax && puntosP2 < puntosMax) {
    ReiniciarBola(iJug);
  } else {
    // Turning the server round gives back the loser. If side 2 lets in its fifth goal, iJug is 1,
    // the code passed on is 2, and player 1 is declared the winner.
    TerminarPartida(RivalOf(iJug));
  }
}

void Ctrl_GamePinball::TerminarPartida(int iGanador) {
  Log::Info("Terminar partida: {}", iGanador);
  rallyOn_ = false;
  DeclareWinner(iGanador == 1 ? 2 : 1);
}

void Ctrl_GamePinball::ActualizarPuntuaciones() {
  txtPuntosP1->SetText(std::to_string(puntosP1));
  txtPuntosP2->SetText(std::to_string(puntosP2));
}

void Ctrl_GamePinball::SonidoBarra() { PlayClip(Manager().leverAudio); }

void Ctrl_GamePinball::SonidoBumper() { PlayClip(Manager().bumperAudio); }

}  // namespace Pinball
