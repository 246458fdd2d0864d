/*
 * Describes the balloon race to the rest of the program and builds its tutorial, a picture that
 * plays itself. Info passes on the two builder functions. BuildTutorial reuses the scene's pump,
 * balloon and button, and drives them from one looping clip in place of the controller.
 */
#include "_Game/Games/2_Globo/Globo.h"

#include "Engine/Animation/Motions.h"
#include "_Game/Games/2_Globo/Scene.h"
#include "_Game/Scripts/Tools/Effects.h"
#include "_Game/Scripts/Tools/Hero.h"
#include "_Game/Scripts/Tools/PointingHand.h"

namespace Globo {
namespace {

constexpr int kTutorialTaps = 10;
constexpr float kFirstTap = 0.3f, kBetweenTaps = 0.3f, kTutorialGrowth = 1.4f, kTutorialLength = 4.6f;

// The hand drums on the button; each tap stamps on the pump and blows the balloon up, until it bursts.
void BuildTutorial(GameObject& picture) {
  AddImage(picture, Art("tutorial"));
  AddImage(picture, Art("wheel-stand"), {.at = {-250, -66}, .pivot = {0.5f, 0}, .scale = Vec2(0.5f)});
  Spin(AddImage(picture, Art("wheel"), {.at = {-250, 56}, .size = Vec2(170)}).Object(), -14);
  AddImage(picture, Art("hose"),
           {.at = {-30, 212}, .anchor = Anchors::kBottom, .pivot = {0.5f, 0}, .scale = Vec2(0.8f)});
  AddImage(picture, Art("post"),
           {.at = {140, 206}, .anchor = Anchors::kBottom, .pivot = {0.5f, 0}, .scale = Vec2(0.8f)});
  const Pump stamper = AddPump(picture, {-190, 215}, Character::Rook, 0.8f);
  Animator& pump = stamper.animator;
  Hero& hero = stamper.hero;
  const Balloon blown = AddBalloon(picture, {140, 296}, Palette::kRook.main);
  GameObject& balloon = blown.object;
  Animator& puff = blown.puff;
  balloon.SetLocalScale(0.8f);
  auto& burst = AddEffect(picture, {Effects::Ring(kWhite, 500), Effects::Stars(12)},
                          {.at = {140, 450}, .anchor = Anchors::kBottom});

  auto& button = AddPumpButton(picture, {.at = {90, -215}, .size = {380, 140}}, Palette::kRook.main);
  button.SetEnabled(false);
  auto& hand = AddPointingHand(picture, {150, -195});

  auto& loop = picture.Add<Animator>().Add("loop", kTutorialLength).Loop();
  std::vector<Press> presses;
  // Taps come at 0.3, 0.6 and so on up to 3.0 seconds, and the hand's presses use the same times.
  // The balloon's scale goes from 0.8 * 1.14 = 0.912 at the first tap to 0.8 * 2.4 = 1.92 at the
  // tenth.
  for (int tap = 1; tap <= kTutorialTaps; ++tap) {
    const float time = kFirstTap + kBetweenTaps * static_cast<float>(tap - 1);
    presses.push_back({time, 0.06f});
    const float scale = 0.8f * (1 + kTutorialGrowth * static_cast<float>(tap) / kTutorialTaps);
    // The scale is captured by value since each tap has its own; the others refer to scene
    // objects, not to locals.
    loop.At(time, [&pump, &hero, &puff, &balloon, scale] {
      pump.Play("stomp");
      hero.Gesture("stomp");
      puff.Play("puff");
      balloon.SetLocalScale(scale);
    });
  }
  // At 3.3 seconds, one interval after the last tap.
  const float bursts = kFirstTap + kBetweenTaps * kTutorialTaps;
  loop.At(bursts, [&balloon, &burst, &hero] {
    balloon.SetActive(false);
    burst.Restart();
    hero.Gesture("hop");
  });
  // At 4.55 of 4.6 seconds the balloon gets its first size back and is shown again, ready for the
  // next round.
  loop.At(kTutorialLength - 0.05f, [&balloon] {
    balloon.SetLocalScale(0.8f);
    balloon.SetActive(true);
  });
  AnimatePresses(loop, hand, presses, button.face.Get());
}

}  // namespace

GameInfo Info() { return GameInfoOf(Juego::Globo, BuildScene, BuildTutorial); }

}  // namespace Globo
