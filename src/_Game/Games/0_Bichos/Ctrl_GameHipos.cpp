/*
 * Runs the match around the two hippos: it swaps their skins to suit player 1's character, hands
 * the top one to the computer in a solo match, and turns a winning hippo's number into a player's
 * before it declares the winner.
 */
#include "_Game/Games/0_Bichos/Ctrl_GameHipos.h"

#include "Engine/Core/Log.h"
#include "_Game/Games/0_Bichos/Ctrl_Hipo.h"
#include "_Game/Games/0_Bichos/Ctrl_PelotaHipo.h"
#include "_Game/Scripts/Games/TestKeys.h"

namespace Bichos {

void Ctrl_GameHipos::OnCreate() {
  if (Manager().character != Character::Fenn) return;
  p1Skeleton->SetSkin(fennSkeletonDataAsset);
  p2Skeleton->SetSkin(rookSkeletonDataAsset);
}

void Ctrl_GameHipos::OnFrame() {
  PollMatchSteps();
  for (const int player : kPlayers) {
    if (TestKeyFor(player)) HippoOf(player).AddPoints(1);
  }
}

Ctrl_Hipo& Ctrl_GameHipos::HippoOf(int player) const { return player == 1 ? *hipo2 : *hipo1; }

void Ctrl_GameHipos::EmpujarPelotas() {
  for (const auto& ball : lPelotas) ball->AddImpulsoRandom();
}

void Ctrl_GameHipos::Iniciar() {
  Manager().iniciado = true;
  if (!Manager().IsSolo()) return;
  // The routine bites only while this is set, and the hippo ignores touches from then on.
  hipo1->cpu = true;
  hipo1->Start(hipo1->EsperarYComerCPU());
}

void Ctrl_GameHipos::TerminarPartida(int iGanador) {
  Log::Info("Terminar partida: {}", iGanador);
  DeclareWinner(PlayerOfHippo(iGanador));
}

}  // namespace Bichos
