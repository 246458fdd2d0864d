// The hippos game's controller: it holds the balls in play and ends the match.
#pragma once

#include "Engine/Animation/Skeleton.h"
#include "_Game/Scripts/Games/MatchController.h"

namespace Bichos {

class Ctrl_Hipo;
class Ctrl_PelotaHipo;

// Hippos are numbered from the top of the screen, the other way round from the players.
inline constexpr int kTopHippo = 1, kBottomHippo = 2;
constexpr int PlayerOfHippo(int iJugador) { return iJugador == kTopHippo ? 2 : 1; }

class Ctrl_GameHipos : public MatchController {
 public:
  std::vector<Ref<Ctrl_PelotaHipo>> lPelotas;  // the balls in play
  int maxPelotas = 20;
  int targetPoints = 50;
  Ref<Ctrl_Hipo> hipo1, hipo2;  // top and bottom
  Template pfPuntos;            // the floating points label

  // The scene has Rook's hippo at the bottom and Fenn's at the top. They change skins when player 1 is Fenn.
  Ref<Skeleton> p1Skeleton, p2Skeleton;
  std::string rookSkeletonDataAsset, fennSkeletonDataAsset;

  Ctrl_Hipo& HippoOf(int player) const;

  // "Push the balls", each its own way.
  void EmpujarPelotas();

  void Iniciar() override;
  // The code is the winning hippo's number.
  void TerminarPartida(int iGanador) override;

 private:
  void OnCreate() override;
  void OnFrame() override;
};

}  // namespace Bichos
