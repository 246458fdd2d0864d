#include "Engine/Animation/Animator.h"
#include "_Game/Games/1_Sokatira/Ctrl_FuerzaTugWar.h"
#include "_Game/Games/1_Sokatira/Ctrl_GameTugWar.h"
#include "_Game/Games/1_Sokatira/Scene.h"
#include "_Game/Scripts/Games/Table.h"
#include "_Game/Scripts/Tools/Effects.h"
#include "_Game/Scripts/Tools/Hero.h"

namespace Sokatira {
namespace {

constexpr float kScale = 0.6f;
constexpr float kLean = 52;  // degrees off the rope
constexpr float kArmsTogether = -72;
constexpr Vec2 kStepAside{-170, 10};  // on letting go

// How far above its feet a hero's hands meet.
constexpr float HandHeight(Character character) { return character == Character::Rook ? 115 : 85; }

void AddPullingAnimations(Hero& hero) {
  const auto& bones = hero.bones;
  auto& hold = hero.AddMood("hold", 0.9f, {.mouth = "strain"})
                   .Stretch(*bones.body, Swing(Vec2{1, 1}, {1.03f, 0.97f}, 0.9f))
                   .Move(*bones.footLeft, Swing(Vec2{}, {0, 14}, 0.9f, 2))
                   .Move(*bones.footRight, Swing(Vec2{0, 14}, {}, 0.9f, 2))
                   .Turn(*bones.tail, Swing(-8.f, 12.f, 0.9f));
  hero.Arms(hold, {{0, kArmsTogether}});
  hero.Ears(hold, Swing(0.f, -8.f, 0.9f));

  auto& heave = hero.AddGesture("heave", 0.55f, {"strain", "strain"})
                    .Stretch(*bones.body, {{0, {1, 1}}, {0.12f, {1.1f, 0.9f}, Ease::Out}, {0.55f, {1, 1}}})
                    .Move(*bones.footLeft, Swing(Vec2{}, {0, 30}, 0.55f, 3))
                    .Move(*bones.footRight, Swing(Vec2{0, 30}, {}, 0.55f, 3));
  hero.Arms(heave, {{0, kArmsTogether}});
  hero.Ears(heave, {{0, -22}});
}

// The whole figure swings about its hands.
Animator& AnimateStance(GameObject& stance) {
  auto& animator = stance.Add<Animator>();
  animator.Add("lean", 1.8f).Loop().Turn(stance, Swing(kLean - 3, kLean + 3, 1.8f));
  animator.Add("heave", 0.55f).Then("lean").Turn(stance, {{0, kLean}, {0.14f, kLean + 24, Ease::Out}, {0.55f, kLean}});
  animator.Add("slip", 0.55f)
      .Then("lean")
      .Turn(stance, {{0, kLean}, {0.15f, kLean - 18}, {0.3f, kLean + 8}, {0.55f, kLean}});
  animator.Add("let go", 0).Blend(0.3f).Move(stance, {{0, kStepAside}});
  return animator;
}

}  // namespace

void AddPuller(GameObject& side, Ctrl_GameTugWar& game, int player, float grip) {
  const Character character = Manager().CharacterOf(player);
  const Vec2 feet{0, -HandHeight(character) * kScale};
  auto& stance = side.AddChild("Stance", {.at = {0, -grip}});
  auto& posture = AnimateStance(stance);
  auto& dust = AddEffect(stance, {Effects::Puffs(Palette::kCream, 6)}, {.at = feet, .scale = Vec2(0.7f)});
  auto& hero = AddHero(stance, character, {.at = feet, .scale = Vec2(kScale)}, "hold");
  hero.bones.armLeft->sortingOrder = hero.bones.armRight->sortingOrder = kArmsOrder;
  AddPullingAnimations(hero);

  game.onPull.Add(hero, [&, player](int puller, float quality) {
    if (puller != player) return;
    const bool good = quality > Ctrl_FuerzaTugWar::kGood;
    posture.Play(good ? "heave" : "slip");
    hero.Gesture("heave");
    if (good) dust.Restart();
  });
  game.onMatchEnded.Add(posture, [&posture](int) { posture.Play("let go"); });
  ReactToResult(game, hero, player);
}

}  // namespace Sokatira
