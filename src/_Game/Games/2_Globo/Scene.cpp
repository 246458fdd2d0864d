/*
 * Puts the balloon race's scene together under the given root: the controller, then a fair, a
 * booth and controls for each player's half, then what the halves share. The controller has to
 * come first, since the booths and controls store references in its fields and the booths listen
 * to it.
 */
#include "_Game/Games/2_Globo/Scene.h"

#include "_Game/Games/2_Globo/AT_GameManager.h"
#include "_Game/Scripts/Games/Table.h"
#include "_Game/Scripts/Tools/Effects.h"

namespace Globo {
namespace {

// Under the finger: a pop of sparkles.
void BuildTapEffect(GameObject& effect) {
  ParticlesDef sparkles = Effects::Sparkles(Palette::kGold, 6);
  sparkles.speed = {250, 500};
  effect.Add<Particles>(sparkles);
  effect.Add<Particles>(Effects::Ring(kWhite, 220));
}

}  // namespace

void BuildScene(GameObject& root) {
  auto& game = root.AddChild("Game").Add<AT_GameManager>();
  auto& canvas = AddTable(root);
  for (const int player : kPlayers) {
    auto& half = AddPlayerHalf(canvas, player);
    AddFair(half);
    AddBooth(half, game, player);
    AddControls(half, game, player);
  }
  AddGarland(canvas);
  game.tapsLayer = canvas.AddChild("Taps");
  game.particles = {"TapEffect", BuildTapEffect};
  AddPauseMarker(canvas);
}

}  // namespace Globo
