/*
 * Supplies the game's entry, which pairs the builder of the scene with that of the tutorial
 * picture. The tutorial is one looping animation whose tracks share named times, so changing a
 * time shifts the hand, the arrow and the cap together.
 */
#include "_Game/Games/6_Chapas/Chapas.h"

#include "Engine/Animation/Animator.h"
#include "_Game/Games/6_Chapas/Scene.h"
#include "_Game/Scripts/Tools/Effects.h"
#include "_Game/Scripts/Tools/Hero.h"
#include "_Game/Scripts/Tools/Palette.h"
#include "_Game/Scripts/Tools/PointingHand.h"

namespace Chapas {
namespace {

// The hand pulls back from the cap and lets go, and the cap slides over the finish line.
void BuildTutorial(GameObject& picture) {
  constexpr float kPress = 0.5f, kPulled = 1.4f, kRelease = 1.7f, kArrival = 2.5f, kLength = 3.6f;
  // kSlide is kPull times -2.1, so the cap leaves exactly opposite to the pull.
  constexpr Vec2 kStart{-20, -50}, kPull{-30, -140}, kSlide{63, 294};
  AddImage(picture, Art("tutorial"));
  auto& hero = AddHero(picture, Character::Rook, {.at = {-268, -120}, .scale = Vec2(0.36f)});
  // The arrow is drawn pointing up, hence the 90 degrees taken off: the slide's angle of about 78
  // becomes a tilt of -12.
  auto& arrow = AddArrow(picture, {.at = kStart, .rotation = AngleOf(kSlide) - 90, .scale = Vec2(2)}, Palette::kGold);
  auto& cap = AddImage(picture, Art("cap-rook"), {.at = kStart}).Object();
  auto& stars = AddEffect(picture, {Effects::Stars(8)}, {.at = kStart + kSlide, .scale = Vec2(0.55f)});
  auto& hand = AddPointingHand(picture, kStart, 55);

  auto& loop = picture.Add<Animator>().Add("loop", kLength).Loop();
  // The cap shrinks to nothing just before the loop ends, which hides its jump from the finish
  // back to the start.
  loop.Move(hand, {{kPress + 0.1f, {}}, {kPulled, kPull}, {kLength - 0.5f, kPull}, {kLength, {}}})
      .Scale(arrow, {{kPress + 0.1f, 0.1f}, {kPulled, 1}})
      .Fade(arrow, {{0, 0}, {kPress, 1, Ease::Step}, {kRelease, 0, Ease::Step}})
      .Move(cap, {{kRelease, {}}, {kArrival, kSlide, Ease::Out}})
      .Turn(cap, {{kRelease, 0}, {kArrival, -360, Ease::Out}})
      .Scale(cap, {{0, 0}, {0.25f, 1, Ease::Back}, {kLength - 0.2f, 1}, {kLength, 0}})
      .At(kArrival - 0.3f, [&stars, &hero] {
        // This comes 0.3 seconds before the slide ends, since the easing has brought the cap
        // almost to its place by then.
        stars.Restart();
        hero.Gesture("hop");
      });
  AnimatePresses(loop, hand, {{kPress, kRelease - kPress}});
}

}  // namespace

GameInfo Info() { return GameInfoOf(Juego::Chapas, BuildScene, BuildTutorial); }

}  // namespace Chapas
