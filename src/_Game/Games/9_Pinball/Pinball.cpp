/*
 * Supplies the pinball's catalogue entry, which ties together the game's scene builder and the
 * animated how-to-play picture drawn here. The picture runs on one looping Animation:
 * BuildTutorial makes it, ShowFlip adds a flipper and a pressing hand to it for each side, and the
 * ball's own keys follow. The two sets of times depend on each other and must be changed together.
 */
#include "_Game/Games/9_Pinball/Pinball.h"

#include "Engine/Animation/Animator.h"
#include "_Game/Games/9_Pinball/Scene.h"
#include "_Game/Scripts/Tools/Effects.h"
#include "_Game/Scripts/Tools/Palette.h"
#include "_Game/Scripts/Tools/PointingHand.h"

namespace Pinball {
namespace {

constexpr float kLoopSeconds = 4, kSmall = 0.85f;

// A hand presses the button on that side, and the flipper beside it swings.
void ShowFlip(GameObject& picture, Animation& loop, float side, float time) {
  auto& flipper =
      picture.AddChild("Flipper", {.at = {side * 170, -150}, .rotation = -side * 60, .scale = Vec2(kSmall)});
  DrawFlipper(flipper, Palette::kRook.pale, Palette::kRook.dark);
  loop.Turn(flipper, {{time, 0}, {time + 0.2f, -side * 52, Ease::Out}, {time + 0.4f, -side * 52}, {time + 0.7f, 0}});

  const Vec2 button{side * 276, -185};
  auto& cap = AddArcadeButton(picture, {.at = button, .scale = Vec2(0.8f)}, Palette::kRook.main);
  AnimatePresses(loop, AddPointingHand(picture, button + Vec2{0, 20}, -side * 12), {{time, 0.35f}}, &cap);
}

// The left flipper sends the ball against the wall, and the right one into the far goal.
void BuildTutorial(GameObject& picture) {
  constexpr Vec2 kLeft{-80, -140}, kRight{80, -140}, kWall{268, 130}, kGoal{0, 268}, kServe{-110, 110};
  AddImage(picture, Art("tutorial"));
  auto& loop = picture.Add<Animator>().Add("loop", kLoopSeconds).Loop();
  auto& ball = AddImage(picture, Art("ball"), {.size = {62, 0}}).Object();
  auto& stars = AddEffect(picture, {Effects::Ring(kWhite), Effects::Stars()}, {.at = kGoal, .scale = Vec2(0.55f)});
  ShowFlip(picture, loop, -1, 0.9f);
  ShowFlip(picture, loop, 1, 2.3f);
  // The ball meets each flipper 0.1 seconds after the press starts: at 1 against 0.9, and at 2.4
  // against 2.3. It has shrunk to nothing by 3.2, so its jump back to kServe when the loop starts
  // over at 4 is not seen.
  loop.Move(ball, {{0.2f, kServe},
                   {1, kLeft, Ease::In},
                   {1.6f, kWall, Ease::Linear},
                   {2.4f, kRight, Ease::Linear},
                   {3.1f, kGoal, Ease::Linear}})
      .Scale(ball, {{0, 0}, {0.25f, 1, Ease::Back}, {3.05f, 1}, {3.2f, 0}})
      .At(3.1f, [&stars] { stars.Restart(); });
}

}  // namespace

GameInfo Info() { return GameInfoOf(Juego::Pinball, BuildScene, BuildTutorial); }

}  // namespace Pinball
