/*
 * Describes the asteroid game to the rest of the program: its scene, its tutorial picture and its
 * shield sound. The tutorial is a single looping clip, in which the hand, the shield, the rock and
 * the burst keep step by sharing the times below.
 */
#include "_Game/Games/8_Asteroides/Asteroides.h"

#include "Engine/Animation/Animator.h"
#include "_Game/Games/8_Asteroides/Layout.h"
#include "_Game/Games/8_Asteroides/Scene.h"
#include "_Game/Scripts/GameManager/ClipBank.h"
#include "_Game/Scripts/Tools/Effects.h"
#include "_Game/Scripts/Tools/PointingHand.h"

namespace Asteroides {
namespace {

constexpr float kLoopSeconds = 3.4f;
// In seconds, the press lasts from 1.1 to 2.1 and the rock arrives at 1.8. The arrival has to fall
// within the hold, after the shield has settled at 1.35, or the rock would break on nothing.
constexpr float kPress = 1.1f, kHold = 1, kArrival = 1.8f;
constexpr Vec2 kShip{0, -150}, kWhirl{0, 230}, kFinger{190, -175};

// A rock flies out of the whirl at the ship; the hand holds, the shield rises, and the rock breaks on it.
void BuildTutorial(GameObject& picture) {
  AddImage(picture, Art("tutorial"));
  auto& stage = picture.AddChild("Stage", {.scale = Vec2(0.85f)});
  auto& whirl = AddImage(stage, Art("portal"), {.at = kWhirl, .size = Vec2(150)}).Object();
  auto& ship = stage.AddChild("Ship", {.at = kShip});
  DrawSaucer(ship, Character::Rook, kRookShip);
  auto& shield = ship.AddChild("Shield");
  DrawShield(shield, Character::Rook).color = kRookShield;
  auto& rock = AddImage(stage, Art("rock-1"), {.at = kWhirl}).Object();
  auto& burst = AddEffect(stage, {Effects::Ring(kWhite, 260), Effects::Stars(8)}, {.at = kShip + Vec2{0, 150}});
  auto& hand = AddPointingHand(picture, kFinger, 20);

  auto& loop = picture.Add<Animator>().Add("loop", kLoopSeconds).Loop();
  // The rock's keys are offsets from the whirl: it ends at 0, -230, which is 150 above the ship
  // and just where the burst is placed.
  loop.Turn(whirl, {{0, 0}, {kLoopSeconds, -360, Ease::Linear}})
      .Move(rock, {{0.2f, {}}, {kArrival, kShip - kWhirl + Vec2{0, 150}, Ease::Linear}})
      .Scale(rock, {{0, 0}, {0.3f, 1, Ease::Back}, {kArrival, 1}, {kArrival + 0.05f, 0}})
      .Turn(rock, {{0, 0}, {kArrival, 260, Ease::Linear}})
      .Scale(shield, {{kPress, 0},
                      {kPress + 0.12f, 1.12f, Ease::Out},
                      {kPress + 0.25f, 1},
                      {kPress + kHold, 1},
                      {kPress + kHold + 0.1f, 0}})
      .At(kArrival, [&burst] { burst.Restart(); });
  AnimatePresses(loop, hand, {{kPress, kHold}});
}

}  // namespace

GameInfo Info() {
  return GameInfoOf(Juego::Asteroides, BuildScene, BuildTutorial, {{ClipBank().shieldAudio, {ClipBank().shieldAudio}}});
}

}  // namespace Asteroides
