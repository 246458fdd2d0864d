/*
 * Puts a player's hero at one end of the rope and animates the hauling. The stance object sits on
 * the rope's end, where the hero's shoulder is placed, so turning it swings the figure about that
 * point. Each onPull plays a clip on the stance and a gesture on the hero. When the match ends,
 * the held piece of rope passes from the hero to the rope's end and the hero steps aside.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Motions.h"
#include "_Game/Games/1_Sokatira/Ctrl_FuerzaTugWar.h"
#include "_Game/Games/1_Sokatira/Ctrl_GameTugWar.h"
#include "_Game/Games/1_Sokatira/Scene.h"
#include "_Game/Scripts/Games/Table.h"
#include "_Game/Scripts/Tools/Effects.h"
#include "_Game/Scripts/Tools/Hero.h"

namespace Sokatira {
namespace {

constexpr float kScale = 0.58f;
constexpr float kLean = 9;  // degrees
constexpr float kArmsTogether = -72;
constexpr Vec2 kStepAside{-110, 50};  // on letting go

// The rope comes over the shoulder and down through both hands. From the hero's feet, in its own pixels.
struct Grip {
  Vec2 shoulder, hands;
};

// Any character but Rook gets the second grip.
constexpr Grip GripOf(Character character) {
  return character == Character::Rook ? Grip{{122, 205}, {0, 112}} : Grip{{66, 136}, {0, 84}};
}

GameObject& AddHeldEnd(Hero& hero, const Grip& grip) {
  constexpr float kBeyondHands = 45;
  const Vec2 run = grip.shoulder - grip.hands;
  // The grip is measured from the feet, but the piece hangs inside the body, so the body's
  // position is taken off.
  const Vec2 origin = hero.bones.body->LocalPosition();
  // A cord is upright as drawn, hence the 90 degrees taken off. Rook's run of (122, 93) points at
  // about 37 degrees, so the cord turns by about -53.
  auto& held = hero.bones.held->AddChild("End", {.at = grip.shoulder - origin, .rotation = AngleOf(run) - 90});
  const float length = glm::length(run) + kBeyondHands;
  // Dividing by kScale cancels the hero's scale, and the cord comes out as wide as the rest of the
  // rope: 26 / 0.58 * 0.58 = 26.
  AddCord(held, {.size = {kRopeWidth / kScale, length}, .pivot = {0.5f, 1}});
  // Its top sits 10 pixels above the cord's lower end, so no gap shows between them.
  auto& tassel = AddImage(held, Art("rope-end"),
                          {.at = {0, 10 - length}, .size = {2 * kRopeWidth / kScale, 0}, .pivot = {0.5f, 1}});
  Sway(tassel.Object(), 8, 1.3f);
  return held;
}

void AddPullingAnimations(Hero& hero) {
  const auto& bones = hero.bones;
  auto& hold = hero.AddMood("hold", 0.9f, {.mouth = "strain"})
                   .Stretch(*bones.body, Swing(Vec2{1, 1}, {1.03f, 0.97f}, 0.9f))
                   .Move(*bones.footLeft, Swing(Vec2{}, {0, 14}, 0.9f, 2))
                   .Move(*bones.footRight, Swing(Vec2{0, 14}, {}, 0.9f, 2))
                   .Turn(*bones.tail, Swing(-8.f, 12.f, 0.9f));
  hero.Arms(hold, {{0, kArmsTogether}});
  hero.Ears(hold, Swing(0.f, -8.f, 0.9f));

  // Lasts 0.55 seconds, like the stance's "heave" and "slip", so that hero and stance finish
  // together.
  auto& heave = hero.AddGesture("heave", 0.55f, {"strain", "strain"})
                    .Stretch(*bones.body, {{0, {1, 1}}, {0.12f, {1.1f, 0.9f}, Ease::Out}, {0.55f, {1, 1}}})
                    .Move(*bones.footLeft, Swing(Vec2{}, {0, 30}, 0.55f, 3))
                    .Move(*bones.footRight, Swing(Vec2{0, 30}, {}, 0.55f, 3));
  hero.Arms(heave, {{0, kArmsTogether}});
  hero.Ears(heave, {{0, -22}});
}

// The whole figure swings about the shoulder.
Animator& AnimateStance(GameObject& stance) {
  auto& animator = stance.Add<Animator>();
  animator.Add("lean", 1.8f).Loop().Turn(stance, Swing(kLean - 3, kLean + 3, 1.8f));
  // Both one-shots start and end at kLean, the middle of the idle swing from 6 to 12 degrees,
  // before "lean" takes over again. A heave leans as far as 29 degrees; a slip is jerked back to
  // -14 first.
  animator.Add("heave", 0.55f).Then("lean").Turn(stance, {{0, kLean}, {0.14f, kLean + 20, Ease::Out}, {0.55f, kLean}});
  animator.Add("slip", 0.55f).Then("lean").Turn(stance, {{0, kLean}, {0.15f, -14}, {0.3f, kLean + 8}, {0.55f, kLean}});
  // A single pose, eased into by the blend. With no clip to follow it, the hero stays aside.
  animator.Add("let go", 0).Blend(0.3f).Move(stance, {{0, kStepAside}});
  return animator;
}

}  // namespace

void AddPuller(GameObject& ropeEnd, Ctrl_GameTugWar& game, int player) {
  const Character character = Manager().CharacterOf(player);
  const Grip grip = GripOf(character);
  // Puts the shoulder on the rope's end: Rook's feet go to about (-71, -119).
  const Vec2 feet = -grip.shoulder * kScale;
  auto& stance = ropeEnd.AddChild("Stance");
  auto& posture = AnimateStance(stance);
  AddImage(stance, "characters/shadow", {.at = feet + Vec2{0, 10}, .scale = Vec2(kScale)});
  auto& dust = AddEffect(stance, {Effects::Puffs(Palette::kCream, 6)}, {.at = feet, .scale = Vec2(0.7f)});
  auto& hero = AddHero(stance, character, {.at = feet, .scale = Vec2(kScale)}, "hold");
  auto& splash = AddEffect(stance, {Effects::Ring(kWhite), Effects::Drops(Palette::kRook.pale, 14)}, {.at = feet});
  auto& held = AddHeldEnd(hero, grip);
  AddPullingAnimations(hero);

  game.onPull.Add(hero, [&, player](int puller, float quality) {
    // The event is raised for both players' pulls, so each hero picks out its own.
    if (puller != player) return;
    const bool good = quality > Ctrl_FuerzaTugWar::kGood;
    posture.Play(good ? "heave" : "slip");
    hero.Gesture("heave");
    if (good) dust.Restart();
  });
  game.onMatchEnded.Add(hero, [&, player](int winner) {
    posture.Play("let go");
    // Left on the hero, this piece would walk off with it when it steps aside.
    held.SetParent(ropeEnd);
    // Away from the hero it loses the hero's scale, so that is given back here.
    held.SetPlace({.scale = Vec2(kScale)});
    if (winner != player) splash.Restart();
  });
  ReactToResult(game, hero, player);
}

}  // namespace Sokatira
