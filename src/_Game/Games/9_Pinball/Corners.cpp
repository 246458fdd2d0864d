/*
 * Furnishes the corners of one player's end with a hero, a score plate and a button for either
 * flipper. After building, events drive it all: onGoal picks the hero's gesture and the plate's
 * reaction, onMatchEnded switches the confetti, and a flipper's onPressChanged moves its button.
 * The flippers must therefore exist before AddCorners is called.
 */
#include "Engine/Animation/Animator.h"
#include "_Game/Games/9_Pinball/Ctrl_GamePinball.h"
#include "_Game/Games/9_Pinball/Ctrl_PinballBarra.h"
#include "_Game/Games/9_Pinball/Scene.h"
#include "_Game/Scripts/Games/Table.h"
#include "_Game/Scripts/Tools/Effects.h"
#include "_Game/Scripts/Tools/Hero.h"

namespace Pinball {
namespace {

constexpr Vec2 kButton{408, -720}, kHeroFeet{-425, -640}, kScore{418, -570};
constexpr Pose kSunk{.offset = {0, -14}};

void AddGestures(Hero& hero) {
  const auto& bones = hero.bones;
  auto& flip = hero.AddGesture("flip", 0.35f, {.mouth = "open"})
                   .Stretch(*bones.body, {{0, {1, 1}}, {0.08f, {1.08f, 0.92f}}, {0.35f, {1, 1}}});
  hero.Arms(flip, {{0, 0}, {0.08f, 80, Ease::Out}, {0.35f, 0}});

  auto& hooray =
      hero.AddGesture("hooray", 1.2f, {"happy", "open"}).Move(*bones.figure, Swing(Vec2{}, {0, 70}, 1.2f, 3));
  // The arms make the same three swings in the same 1.2 s as the jumps, so they keep time with
  // them.
  hero.Arms(hooray, Swing(85.f, 115.f, 1.2f, 3));

  auto& oops = hero.AddGesture("oops", 1.2f, {"sad", "sad"}).Turn(*bones.figure, Swing(-5.f, 5.f, 1.2f, 3));
  hero.Ears(oops, {{0, -28}});
}

Hero& AddPlayer(GameObject& end, Ctrl_GamePinball& game, int player) {
  const Place place{.at = kHeroFeet, .scale = Vec2(0.44f)};
  AddImage(end, "characters/shadow", place);
  auto& hero = AddHero(end, Manager().CharacterOf(player), place);
  AddGestures(hero);
  game.onGoal.Add(hero, [&hero, player](int against) { hero.Gesture(against == player ? "oops" : "hooray"); });
  ReactToResult(game, hero, player);

  auto& confetti = AddEffect(end, {Effects::ConfettiBurst()}, {.at = {0, kHeroFeet.y}});
  game.onMatchEnded.Add(confetti, [&confetti, player](int winner) { confetti.SetActive(winner == player); });
  return hero;
}

// A child counts the goals scored, so each plate shows those that the other side has let in.
void AddScore(GameObject& end, Ctrl_GamePinball& game, int player) {
  const ScorePlate score = AddScorePlate(end, player, {.at = kScore, .size = {200, 96}});
  (player == 1 ? game.txtPuntosP2 : game.txtPuntosP1) = score.label;
  // A goal against 2 raises the number on player 1's plate, which plays "point", while player 2's
  // plate plays "wrong".
  game.onGoal.Add(score.animator, [&animator = score.animator, player](int against) {
    animator.SetTrigger(against == player ? "wrong" : "point");
  });
}

}  // namespace

// The mark hangs on the cap and the cap on the base. Returning the cap lets a caller sink it with
// its mark while the base stays put.
GameObject& AddArcadeButton(GameObject& parent, const Place& place, Color color) {
  auto& base = AddImage(parent, Art("button-base"), place).Object();
  auto& cap = AddImage(base, Art("button-cap"), {}, color).Object();
  AddImage(cap, Art("button-mark"));
  return cap;
}

void AddCorners(GameObject& end, Ctrl_GamePinball& game, int player, std::array<Ctrl_PinballBarra*, 2> flippers) {
  auto& hero = AddPlayer(end, game, player);
  AddScore(end, game, player);
  for (Ctrl_PinballBarra* flipper : flippers) {
    // A right flipper has dir -1, which puts its button at x 408; a left one has dir 1 and gets
    // -408.
    auto& cap = AddArcadeButton(end, {.at = kButton * Vec2(-flipper->dir, 1)}, SideColors(player).main);
    flipper->onPressChanged.Add(cap, [&cap, &hero](bool pressed) {
      cap.SetPose(pressed ? kSunk : Pose{});
      // Starting from "idle" alone keeps quick presses from cutting short a cheer, a sad gesture
      // or a flip already under way.
      if (pressed && hero.animator->IsIn("idle")) hero.Gesture("flip");
    });
  }
}

}  // namespace Pinball
