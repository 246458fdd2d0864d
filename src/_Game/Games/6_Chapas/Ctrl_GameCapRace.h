// The cap race's controller: it draws one of the maps, keeps the minimap up to date and ends the race.
#pragma once

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Trail.h"
#include "_Game/Scripts/Games/MatchController.h"

namespace Chapas {

class Ctrl_Chapa;
class Ctrl_MiniMapa;
class Ctrl_TiradorChapas;

// Of the selectors and the minimap's icons, and of the trails.
inline constexpr Color kRookColor = Color::Hex(0x00DFF7), kFennColor = Color::Hex(0xF59200);
Gradient TrailOf(Character character);

class Ctrl_GameCapRace : public MatchController {
 public:
  using Objects = std::vector<Ref<GameObject>>;

  // Player 1's and then player 2's.
  std::vector<Ref<Ctrl_TiradorChapas>> lTiradoresChapas;  // the shooters
  std::vector<Ref<Ctrl_Chapa>> lChapas;                   // the caps

  // From the finish back to the start: those of the map in play, and those of each map.
  Objects lCheckpoints, lCheckpoints1, lCheckpoints2, lCheckpoints3;
  Objects lMapas;
  Ref<Ctrl_MiniMapa> miniMapa;
  Objects lChecksCollecion;  // for each map, what holds its checkpoints

  // The scene has Rook on player 1's side. These change over when player 1 is Fenn.
  Ref<Image> p1ChapaSpriteRenderer, p1ChapaSelectorImage, p1MinimapChapa;
  Ref<Image> p2ChapaSpriteRenderer, p2ChapaSelectorImage, p2MinimapChapa;
  Ref<Trail> p1TrailRenderer, p2TrailRenderer;
  Sprite rookChapaSprite, fennChapaSprite;

  // Maps count from 1.
  Objects& CheckpointsOf(int map) { return map == 1 ? lCheckpoints1 : map == 2 ? lCheckpoints2 : lCheckpoints3; }

  // "Random map".
  void MapaAleatorio();
  // These move the player's icon: to that checkpoint, and to the one nearest to the cap.
  void ChapaCheckPoint(int iJugador, GameObject& checkpoint);
  void ActualizarPosMiniMapa(int iJugador);
  // "Crash sound". Both caps report the same crash, so it is not repeated at once.
  void SonidoChoque();
  // "Cap at the finish".
  void ChapaMeta(int iJugador) { TerminarPartida(iJugador); }

  void Iniciar() override;
  // The code is the winning player.
  void TerminarPartida(int iGanador) override;

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnCountdownBegins() override { ShowSelectors(true); }

  void PutFennFirst();
  void ShowSelectors(bool shown);
  void JumpToNextCheckpoint(int player, int& jumpsMade);

  double tUltimoChoque = 0;              // when the crash sound last played
  int cheatIndex1 = 0, cheatIndex2 = 0;  // jumps made by the test keys
};

}  // namespace Chapas
