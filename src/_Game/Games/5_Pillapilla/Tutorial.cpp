/*
 * Builds a looping picture in which Rook runs into Fenn and carries off the cap, while a hand
 * works the stick below. BuildTutorial places the heroes and drives them from one animation.
 * AnimateStick adds its keys to that same animation, so the shared times keep stick and runner in
 * step.
 */
#include "_Game/Games/5_Pillapilla/Scene.h"
#include "_Game/Games/5_Pillapilla/SideLook.h"
#include "_Game/Scripts/Tools/Effects.h"
#include "_Game/Scripts/Tools/Hero.h"
#include "_Game/Scripts/Tools/PointingHand.h"

namespace Pillapilla {
namespace {

// In seconds: Rook sets off, bumps into Fenn, and has run back with the cap.
constexpr float kGo = 0.6f, kBump = 1.7f, kBack = 3.1f, kLength = 4.4f;
constexpr Vec2 kStick{0, -190}, kRookAt{-230, 0}, kFennAt{220, 0};
// The run takes Rook from -230 to 105, which stops him 115 short of Fenn's centre at 220.
constexpr float kRun = 335, kPush = 75, kHeroScale = 0.5f;

void AnimateStick(GameObject& picture, Animation& loop) {
  AddImage(picture, Art("stick-base"), {.at = kStick, .size = {230, 0}}, kRookLook.stickBase);
  AddImage(picture, Art("stick-arrows"), {.at = kStick, .size = {230, 0}});
  auto& knob = AddImage(picture, Art("stick-knob"), {.at = kStick, .size = {115, 0}}, kRookLook.stickKnob).Object();
  auto& hand = AddPointingHand(picture, kStick, 50);
  const Vec2 right{kPush, 0};
  // These are offsets from kStick. The stick is fully right by 0.7 and swings left between 1.7 and
  // 1.9, just as Rook turns back.
  const Keys<Vec2> push{{kGo - 0.1f, {}},       {kGo + 0.1f, right}, {kBump, right},
                        {kBump + 0.2f, -right}, {kBack, -right},     {kBack + 0.15f, {}}};
  loop.Move(knob, push).Move(hand, push);
  // The press lasts from 0.3 to 3.1, so the finger is down before the knob first moves and lifts
  // as it springs back.
  AnimatePresses(loop, hand, {{.time = kGo - 0.3f, .hold = kBack - kGo + 0.3f}});
}

}  // namespace

void BuildTutorial(GameObject& picture) {
  AddImage(picture, Art("tutorial"));
  auto& fenn = AddHero(picture, Character::Fenn, {.at = kFennAt, .scale = Vec2(kHeroScale)});
  auto& rook = AddHero(picture, Character::Rook, {.at = kRookAt, .scale = Vec2(kHeroScale)});
  auto &fennsCap = AddWornCap(fenn, false), &rooksCap = AddWornCap(rook, true), &stars = AddDizzyStars(fenn);
  auto& bump = AddEffect(picture, {Effects::Ring(kWhite), Effects::Stars(7)},
                         {.at = kFennAt + Vec2{-60, 100}, .scale = Vec2(0.6f)});
  // What it captures are references to objects in the picture, not locals, so the copies that the
  // loop keeps still work after this function has returned.
  const auto showStolen = [&](bool stolen) {
    fennsCap.SetActive(!stolen);
    rooksCap.SetActive(stolen);
    stars.SetActive(stolen);
    bump.SetActive(stolen);
    fenn.SetMood(stolen ? "dizzy" : "wave");
    rook.SetMood(stolen ? "run" : "idle");
  };

  auto& loop = picture.Add<Animator>().Add("loop", kLength).Loop();
  // The step at time 0 undoes the theft, or every pass after the first would begin with the cap
  // already on Rook.
  loop.Move(rook.Object(),
            {{kGo, {}}, {kBump, {kRun, 0}, Ease::Linear}, {kBump + 0.1f, {kRun, 0}}, {kBack, {}, Ease::Linear}})
      .At(0, [showStolen] { showStolen(false); })
      .At(kGo, [&rook] { rook.SetMood("run"); })
      .At(kBump, [showStolen] { showStolen(true); })
      .At(kBack, [&rook] { rook.SetMood("cheer"); });
  AnimateStick(picture, loop);
}

}  // namespace Pillapilla
