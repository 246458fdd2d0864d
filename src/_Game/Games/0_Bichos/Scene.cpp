/*
 * Puts the hippos game together under one root: the controller first, because the balls and the
 * sides are handed a reference to it, then the table with the pond, the balls, a side for each
 * player and the pause marker. It also defines the points label, which the hippos create later
 * from the controller's template.
 */
#include "_Game/Games/0_Bichos/Scene.h"

#include "Engine/Animation/Animator.h"
#include "_Game/Games/0_Bichos/Ctrl_IndicadorPuntosHipo.h"
#include "_Game/Scripts/Games/Table.h"

namespace Bichos {
namespace {

// On the spit of land at the right, where no ball goes.
constexpr Vec2 kPauseButton{462, 0};

void BuildPointsLabel(GameObject& object) {
  constexpr float kLife = 0.8f;
  auto& label = AddLabel(object, "", {.size = {100, 70}}, Outlined(46));
  auto& indicator = object.Add<Ctrl_IndicadorPuntosHipo>();
  indicator.txtPuntos = label;
  // Side colours go by player and indicator colours by hippo, so the numbers are converted: the
  // top hippo, 1, takes player 2's colour.
  indicator.color1 = Mix(SideColors(PlayerOfHippo(kTopHippo)).main, kWhite, 0.3f);
  indicator.color2 = Mix(SideColors(PlayerOfHippo(kBottomHippo)).main, kWhite, 0.3f);
  indicator.colorN = Palette::kRed;

  // Back over its hippo, so that it hides no ball.
  object.Add<Animator>()
      .Add("float", kLife)
      .Move(label.Object(), {{0, {}}, {kLife, {0, -70}, Ease::Out}})
      .Scale(label.Object(), {{0, 0.3f}, {0.2f, 1, Ease::Back}})
      .Fade(label.Object(), {{kLife - 0.2f, 1}, {kLife, 0}})
      .At(kLife, [&indicator] { indicator.TerminarAnim(); });
}

}  // namespace

void BuildScene(GameObject& root) {
  auto& game = root.AddChild("Game").Add<Ctrl_GameHipos>();
  game.pfPuntos = {"Points", BuildPointsLabel};
  game.rookSkeletonDataAsset = NameOf(Character::Rook);
  game.fennSkeletonDataAsset = NameOf(Character::Fenn);

  auto& canvas = AddTable(root);
  AddPond(canvas);
  AddBalls(canvas, game);
  for (const int player : kPlayers) AddSide(canvas, game, player);
  AddPauseMarker(canvas, {.at = kPauseButton});
}

}  // namespace Bichos
