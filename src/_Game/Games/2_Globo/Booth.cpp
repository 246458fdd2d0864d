/*
 * Builds one player's side of the balloon race: a foot pump with the hero on it, a balloon on a
 * post, and a hidden explosion and celebration. AddPump and AddBalloon return references to the
 * parts that move. AddBooth puts the pieces together, plays the stamp and the puff when the
 * controller raises onTap, and hands its objects to the controller's fields for that player.
 * Nothing here counts taps or makes the balloon grow with them.
 */
#include "Engine/Animation/Motions.h"
#include "_Game/Games/2_Globo/AT_GameManager.h"
#include "_Game/Games/2_Globo/Scene.h"
#include "_Game/Scripts/Games/Table.h"
#include "_Game/Scripts/Tools/Effects.h"
#include "_Game/Scripts/Tools/Hero.h"

namespace Globo {
namespace {

// From the middle of the player's edge of the screen.
constexpr Vec2 kPumpFoot{-250, kBoothGround}, kPostFoot{190, kBoothGround - 8};
constexpr float kPostHeight = 112;  // to the knot
constexpr float kHeroScale = 0.55f;
constexpr Vec2 kBalloonSize{104, 140};
// The hero's gesture and the pump's clip both last kStomp and both reach their lowest point at
// 0.08 seconds, so body, bellows and rider go down and up together. Change the timing in both.
constexpr float kStomp = 0.32f, kSquash = 0.72f;
constexpr float kPedal = 116;  // the pedal's top, above the pump's foot

void AddStompGesture(Hero& hero) {
  auto& stomp = hero.AddGesture("stomp", kStomp, {"strain", "open"})
                    .Stretch(*hero.bones.body, {{0, {1, 1}}, {0.08f, {1.1f, 0.88f}, Ease::Out}, {kStomp, {1, 1}}});
  hero.Arms(stomp, {{0, 15}, {0.08f, 80, Ease::Out}, {kStomp, 15}});
  hero.Ears(stomp, {{0, 0}, {0.08f, -18}, {kStomp, 6}});
}

// The burst, with scraps of the balloon's own colour.
GameObject& AddExplosion(GameObject& booth, Vec2 at, Color color) {
  auto& explosion = booth.AddChild("Explosion", {.at = at, .anchor = Anchors::kBottom});
  explosion.SetActive(false);
  auto& pop = AddImage(explosion, "fx/burst", {.size = Vec2(300)}).Object();
  pop.Add<Animator>()
      .Add("pop", 0.6f)
      .Scale(pop, {{0, 0.3f}, {0.12f, 1.3f, Ease::Out}, {0.6f, 1.5f}})
      .Fade(pop, {{0, 1}, {0.3f, 1}, {0.6f, 0}})
      .Turn(pop, {{0, 0}, {0.6f, 25}});
  ParticlesDef scraps = Effects::ConfettiBurst(40);
  scraps.colors = {color, Palette::Shade(color), kWhite};
  scraps.direction = {0, 360};
  scraps.size = {40, 70};
  AddParticles(explosion, scraps);
  AddParticles(explosion, Effects::Ring(kWhite, 900));
  AddParticles(explosion, Effects::Stars(16));
  return explosion;
}

GameObject& AddCelebration(GameObject& booth, Vec2 at) {
  auto& celebration = booth.AddChild("Celebration", {.at = at, .anchor = Anchors::kBottom});
  celebration.SetActive(false);
  auto& prize = PopIn(celebration.AddChild("Prize"), 0.3f);
  Spin(AddImage(prize, "fx/rays", {.size = Vec2(520)}).Object(), 40);
  Sway(AddImage(prize, "ui/trophy", {.size = {230, 0}}).Object(), 7, 1.2f);
  AddParticles(celebration, Effects::ConfettiBurst(), {.at = {0, -150}});
  return celebration;
}

}  // namespace

Pump AddPump(GameObject& parent, Vec2 foot, Character character, float scale) {
  auto& pump = parent.AddChild("FootPump", {.at = foot, .anchor = Anchors::kBottom, .scale = Vec2(scale)});
  AddImage(pump, "characters/shadow", {.at = {0, 8}, .size = {280, 44}});
  auto& bellows = AddImage(pump, Art("bellows"), {.pivot = {0.5f, 0}}).Object();
  auto& rider = pump.AddChild("Rider", {.at = {0, kPedal}});
  auto& hero = AddHero(rider, character, {.scale = Vec2(kHeroScale)});
  AddStompGesture(hero);

  auto& animator = pump.Add<Animator>();
  animator.Add("rest", 2.4f).Loop().Stretch(bellows, Swing(Vec2{1, 1}, {1.01f, 0.97f}, 2.4f));
  // Squashed to 0.72 of their height, the bellows lower the pedal by 0.28 * 116, about 32 pixels.
  // The rider moves by the same amount with the same easing, so the feet stay on the pedal.
  animator.Add("stomp", kStomp)
      .Then("rest")
      .Stretch(bellows, {{0, {1, 1}}, {0.08f, {1.05f, kSquash}, Ease::Out}, {kStomp, {1, 1}, Ease::Back}})
      .Move(rider, {{0, {}}, {0.08f, {0, (kSquash - 1) * kPedal}, Ease::Out}, {kStomp, {}, Ease::Back}});
  return {animator, hero};
}

// Three nested objects, each with its own motion: the outer one is left for the caller to scale,
// Wobble sways and Body puffs. On a single object the puff and the growth would overwrite each
// other; nested, they multiply, so a puff of 1.12 on a balloon scaled to 2 is 2.24 times as wide.
Balloon AddBalloon(GameObject& parent, Vec2 knot, Color color) {
  auto& balloon = parent.AddChild("Balloon", {.at = knot, .anchor = Anchors::kBottom});
  auto& wobble = Sway(balloon.AddChild("Wobble"), 5, 2.3f);
  auto& body = wobble.AddChild("Body");
  auto& puff = body.Add<Animator>();
  puff.Add("still", 0);
  puff.Add("puff", 0.28f)
      .Then("still")
      .Stretch(body, {{0, {1, 1}}, {0.06f, {1.12f, 0.9f}, Ease::Out}, {0.28f, {1, 1}, Ease::Back}});
  AddImage(body, Art("balloon"), {.size = kBalloonSize, .pivot = {0.5f, 0.02f}}, color);
  return {balloon, puff};
}

void AddBooth(GameObject& half, AT_GameManager& game, int player) {
  const Character character = Manager().CharacterOf(player);
  const Color color = SideColors(player).main;
  auto& booth = half.AddChild("Booth", kFillParent);
  AddImage(booth, Art("hose"), {.at = {-20, kBoothGround - 4}, .anchor = Anchors::kBottom, .pivot = {0.5f, 0}});
  AddImage(booth, Art("post"), {.at = kPostFoot, .anchor = Anchors::kBottom, .pivot = {0.5f, 0}});
  const Pump pump = AddPump(booth, kPumpFoot, character);
  // These name the scene's objects themselves. The tap handler below captures by reference and
  // runs after this function has returned, when the local pump and blown are gone.
  Animator& pumping = pump.animator;
  Hero& hero = pump.hero;
  const Vec2 knot = kPostFoot + Vec2{0, kPostHeight};
  const Balloon blown = AddBalloon(booth, knot, color);
  GameObject& balloon = blown.object;
  Animator& puff = blown.puff;
  auto& air = AddEffect(booth, {Effects::Puffs(kWhite, 3)}, {.at = knot, .anchor = Anchors::kBottom});

  game.onTap.Add(hero, [&, player](int tapped) {
    if (tapped != player) return;
    pumping.Play("stomp");
    hero.Gesture("stomp");
    puff.Play("puff");
    air.Restart();
  });
  ReactToResult(game, hero, player);

  // The middle of the fully grown balloon: 140 * (1 + 2) / 2 is 210 pixels above the knot.
  const Vec2 middle = knot + Vec2{0, kBalloonSize.y * (1 + AT_GameManager::kGrowth) / 2};
  auto& explosion = AddExplosion(booth, middle, color);
  auto& celebration = AddCelebration(booth, middle);
  // std::tie makes a tuple of references to the controller's fields, so the assignments below
  // write to the game itself. Both branches must list the fields in the same order.
  auto [animator, balloonRef, explosionRef, celebrationRef] =
      player == 1 ? std::tie(game.animatorP1, game.p1Balloon, game.p1Explosion, game.p1Celebration)
                  : std::tie(game.animatorP2, game.p2Balloon, game.p2Explosion, game.p2Celebration);
  animator = hero.animator;
  balloonRef = balloon;
  explosionRef = explosion;
  celebrationRef = celebration;
}

}  // namespace Globo
