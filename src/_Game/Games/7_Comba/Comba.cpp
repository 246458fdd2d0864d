/*
 * Registers the jump-rope game with its scene and an animated tutorial picture. The tutorial is a
 * loop of four seconds in which two balls roll to two neighbouring buttons, a hand presses each
 * and the hero skips. All its movements hang on one shared animation, timed from the two arrival
 * moments.
 */
#include "_Game/Games/7_Comba/Comba.h"

#include "Engine/Animation/Animator.h"
#include "_Game/Games/7_Comba/Scene.h"
#include "_Game/Games/7_Comba/Skipper.h"
#include "_Game/Scripts/Tools/Effects.h"
#include "_Game/Scripts/Tools/Hero.h"
#include "_Game/Scripts/Tools/Palette.h"
#include "_Game/Scripts/Tools/PointingHand.h"

namespace Comba {
namespace {

// The lesson is the game in small: these are in the game's own pixels.
constexpr float kLessonScale = 0.8f, kLessonSlide = 510;
// The balls arrive at 1.7 and 3.4 seconds, which leaves 0.6 for the last burst and press to play
// out before the loop restarts.
constexpr float kRollSeconds = 1.7f, kLessonSeconds = 4;
constexpr Vec2 kFirstButton{-320, -235};

// A ball rolls down this slide and reaches its button at that time, when it bursts and the hero skips.
void AddExample(GameObject& stage, Animation& loop, Hero& hero, int lane, float arrival) {
  // Lanes count from 1, so lane 1 is at kFirstButton itself.
  const Vec2 at = kFirstButton + Vec2{(lane - 1) * kLanePitch, 0};
  auto& slide =
      AddSlide(stage, {.at = at, .size = {kSlideWidth, kLessonSlide}, .pivot = {0.5f, 0}}, Palette::kRook.main);
  auto& face = AddPad(slide.AddChild("Example", {.anchor = Anchors::kBottom}), lane);
  auto& ball = AddImage(stage, BallOf(lane), {.at = at}).Object();
  auto& stars = AddEffect(stage, {Effects::Ring(kWhite), Effects::Stars(7)}, {.at = at});

  // Positions are offsets from the ball's own place, so the empty one is the button. The ball
  // shrinks to nothing just after arrival, while the button dips from 0.05 seconds before it to
  // 0.25 after.
  loop.Move(ball, {{arrival - kRollSeconds, {0, kLessonSlide}}, {arrival, {}, Ease::Linear}})
      .Scale(ball, {{arrival, 1}, {arrival + 0.1f, 0}})
      .Scale(face, {{arrival - 0.05f, 1}, {arrival + 0.05f, 0.85f}, {arrival + 0.25f, 1}})
      .At(arrival, [&stars, &hero] {
        stars.Restart();
        hero.Gesture("play");
      });
}

void BuildTutorial(GameObject& picture) {
  constexpr float kFirst = kRollSeconds, kSecond = 2 * kRollSeconds;
  AddImage(picture, Art("tutorial"));
  auto& stage = picture.AddChild("Stage", {.scale = Vec2(kLessonScale)});
  auto& hero = AddSkipper(stage, Character::Rook, {.at = {205, -250}, .scale = Vec2(0.8f)});
  auto& loop = picture.Add<Animator>().Add("loop", kLessonSeconds).Loop();
  AddExample(stage, loop, hero, 1, kFirst);
  AddExample(stage, loop, hero, 2, kSecond);
  AddTower(stage, kFirstButton + Vec2{kLanePitch / 2, kLessonSlide});

  auto& hand = AddPointingHand(stage, kFirstButton + Vec2{14, -14}, 40);
  constexpr Vec2 kAcross{kLanePitch, 0};
  // The hand starts at the second button, waits at the first from 0.6 to 2.1 seconds and is back
  // by 2.7, ahead of the second ball. Ending where it began keeps the loop free of a jump.
  loop.Move(hand, {{0, kAcross}, {0.6f, {}}, {kFirst + 0.4f, {}}, {kFirst + 1, kAcross}});
  AnimatePresses(loop, hand, {{kFirst}, {kSecond}});
}

}  // namespace

GameInfo Info() { return GameInfoOf(Juego::Comba, BuildScene, BuildTutorial); }

}  // namespace Comba
