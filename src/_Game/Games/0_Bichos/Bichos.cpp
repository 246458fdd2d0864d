/*
 * Describes the hippos game to the catalogue and builds its tutorial, a looping picture of a hippo
 * that eats two balls. One animation, two turns long, drives it: ShowBall adds the keys of one
 * ball and its label, and BuildTutorial adds the bites, the stars and the hand at matching
 * moments.
 */
#include "_Game/Games/0_Bichos/Bichos.h"

#include "_Game/Games/0_Bichos/HippoFigure.h"
#include "_Game/Games/0_Bichos/Scene.h"
#include "_Game/Scripts/Tools/Effects.h"
#include "_Game/Scripts/Tools/PointingHand.h"
#include "_Game/Scripts/Tools/Widgets.h"

namespace Bichos {
namespace {

constexpr float kTurn = 1.8f, kTap = 1;  // seconds for each ball, and when in them the hand taps
constexpr Vec2 kMouth{0, 150};

// A ball floats in from one side, is eaten, and shows what it was worth.
void ShowBall(GameObject& picture, Animation& loop, float start, float fromX, const Sprite& sprite, const char* worth) {
  // The ball arrives as the mouth is widest and vanishes as it shuts: the first, tapped at 1, is
  // bitten at 1.12 and gone at 1.26; the second runs 1.8 later.
  const float bitten = start + kTap + HippoFigure::kGapeTime, gone = start + kTap + HippoFigure::kSnapTime;
  auto& ball = AddImage(picture, sprite, {.at = kMouth, .size = {110, 0}}).Object();
  loop.Move(ball, {{start, {fromX, 40}}, {bitten, {}, Ease::Linear}, {gone, {0, -30}}})
      .Scale(ball, {{start, 0}, {start + 0.25f, 1, Ease::Back}, {bitten, 1}, {gone, 0}});

  auto& label = AddLabel(picture, worth, {.at = kMouth + Vec2{0, 70}, .size = {200, 140}}, Outlined(100)).Object();
  loop.Scale(label, {{gone, 0}, {gone + 0.15f, 1, Ease::Back}, {start + kTurn - 0.1f, 1}, {start + kTurn, 0}});
}

void BuildTutorial(GameObject& picture) {
  AddImage(picture, Art("tutorial"));
  const HippoFigure hippo = AddHippoFigure(picture, Character::Rook, {.at = {0, -325}, .scale = Vec2(0.64f)});
  auto& stars = AddEffect(picture, {Effects::Stars(6)}, {.at = kMouth, .scale = Vec2(0.6f)});

  auto& loop = picture.Add<Animator>().Add("loop", 2 * kTurn).Loop();
  ShowBall(picture, loop, 0, -270, Art("ball-plain"), "+1");
  ShowBall(picture, loop, kTurn, 270, Art("ball-rook"), "+2");
  for (const float tap : {kTap, kTurn + kTap}) {
    // The hippo is a local, so the callback keeps a copy, whose references still reach the figure
    // after this function returns.
    loop.At(tap, [hippo] { hippo.animator.SetTrigger("comer"); });
    loop.At(tap + HippoFigure::kSnapTime, [&stars] { stars.Restart(); });
  }
  AnimatePresses(loop, AddPointingHand(picture, {225, -140}), {{kTap}, {kTurn + kTap}});
}

}  // namespace

GameInfo Info() { return GameInfoOf(Juego::Bichos, BuildScene, BuildTutorial); }

}  // namespace Bichos
