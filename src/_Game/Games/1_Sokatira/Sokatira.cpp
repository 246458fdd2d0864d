/*
 * Supplies the game's entry for the list of games: its scene builder and an animated tutorial
 * picture. The tutorial runs on a single looping clip, which moves the arrow, bursts the stars and
 * presses the button, so they can't drift apart.
 */
#include "_Game/Games/1_Sokatira/Sokatira.h"

#include "Engine/Animation/Animator.h"
#include "_Game/Games/1_Sokatira/Scene.h"
#include "_Game/Scripts/Tools/Effects.h"
#include "_Game/Scripts/Tools/Palette.h"
#include "_Game/Scripts/Tools/PointingHand.h"
#include "_Game/Scripts/Tools/Widgets.h"

namespace Sokatira {
namespace {

// The hand taps each time that the arrow passes the star.
void BuildTutorial(GameObject& picture) {
  constexpr float kPass = 1.4f, kSweep = 235;
  constexpr Vec2 kMeter{0, -110};
  AddImage(picture, Art("tutorial"));
  AddImage(picture, "fx/star", {.at = kMeter, .size = {56, 0}});
  auto& arrow = AddImage(picture, Art("arrow"), {.at = kMeter + Vec2{0, 48}, .size = {60, 0}}, Palette::kRook.dark);
  auto& stars = AddEffect(picture, {Effects::Stars(6)}, {.at = kMeter, .scale = Vec2(0.6f)});
  auto& pull = AddButton(picture, "Example", {.at = {0, -230}, .size = {340, 120}},
                         {.color = Palette::kRook.main, .icon = "icons/arrow-down"});
  // Just part of the picture, so it must not answer to touches.
  pull.SetEnabled(false);
  auto& hand = AddPointingHand(picture, {95, -215});

  // One loop is there and back, 2.8 seconds.
  auto& loop = picture.Add<Animator>().Add("loop", 2 * kPass).Loop();
  loop.Move(arrow.Object(),
            {{0, {-kSweep, 0}}, {kPass, {kSweep, 0}, Ease::Linear}, {2 * kPass, {-kSweep, 0}, Ease::Linear}});
  // The sweep is linear, so the arrow is in the middle halfway through each pass, at 0.7 and 2.1
  // seconds. The hand's presses use the same times.
  for (const float time : {kPass / 2, kPass * 1.5f}) loop.At(time, [&stars] { stars.Restart(); });
  AnimatePresses(loop, hand, {{kPass / 2}, {kPass * 1.5f}}, pull.face.Get());
}

}  // namespace

GameInfo Info() { return GameInfoOf(Juego::Sokatira, BuildScene, BuildTutorial); }

}  // namespace Sokatira
