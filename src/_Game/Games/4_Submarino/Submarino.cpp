/*
 * Joins the scene builder to an animated lesson in the game's entry. The lesson is one 4.4-second
 * loop, in which the submarine keeps its x while a mine and coins slide past. These are placed by
 * the time they reach its nose, so a change to the hold or the climb means new passing times too.
 */
#include "_Game/Games/4_Submarino/Submarino.h"

#include "Engine/UI/Canvas.h"
#include "_Game/Games/4_Submarino/Scene.h"
#include "_Game/Scripts/Tools/Effects.h"
#include "_Game/Scripts/Tools/PointingHand.h"
#include "_Game/Scripts/Tools/Widgets.h"

namespace Submarino {
namespace {

constexpr float kLesson = 4.4f, kSpeed = 300;
constexpr float kSubmarineX = -190, kLow = -20, kHigh = 185;

// Something that comes level with the submarine's nose at that time.
GameObject& AddPassing(GameObject& water, Animation& loop, const Sprite& sprite, float y, float time) {
  auto& piece = AddImage(water, sprite, {.at = {kSubmarineX + 120, y}}).Object();
  // The offset at t is kSpeed * (time - t), so it is zero just at `time`. The mine, due at 1.75,
  // starts 525 to the right and ends 795 to the left.
  loop.Move(piece, {{0, {kSpeed * time, 0}}, {kLesson, {kSpeed * (time - kLesson), 0}, Ease::Linear}});
  return piece;
}

void AddCoins(GameObject& water, Animation& loop, float y, float firstTime) {
  auto& sparkles = AddEffect(water, {Effects::Sparkles(Palette::kGold, 6)}, {.at = {kSubmarineX + 120, y}});
  for (const float time : {firstTime, firstTime + 0.28f, firstTime + 0.56f}) {
    // The coin vanishes in one step as it reaches the nose, just when the shared sparkles restart.
    loop.Fade(AddPassing(water, loop, Art("coin-star"), y, time), {{0, 1}, {time, 0, Ease::Step}});
    loop.At(time, [&sparkles] { sparkles.Restart(); });
  }
}

// The hand holds the button to climb over a mine to some coins, and lets go to sink to more.
void BuildTutorial(GameObject& picture) {
  constexpr Press kHold{0.6f, 2.1f};
  // Lets go at 0.6 + 2.1 = 2.7. The climb is over at 1.5, before the mine at 1.75, and the sinking
  // at 3.6, as the first low coin arrives.
  constexpr float kLetGo = kHold.time + kHold.hold, kClimb = 0.9f;
  AddImage(picture, Art("tutorial"));
  auto& water = picture.AddChild("Water", kFillParent);
  water.Add<Mask>();
  const Submarine sub =
      AddSubmarine(water.AddChild("Pilot", {.at = {kSubmarineX, kLow}}), Character::Rook, Character::Rook);
  auto& thrust = AddButton(picture, "Example", {.at = {0, -235}, .size = {360, 120}},
                           {.color = Palette::kRook.main, .icon = Art("rise")});
  thrust.SetEnabled(false);

  auto& loop = picture.Add<Animator>().Add("loop", kLesson).Loop();
  const Vec2 up{0, kHigh - kLow};
  loop.Move(sub.object, {{kHold.time, {}}, {kHold.time + kClimb, up}, {kLetGo, up}, {kLetGo + kClimb, {}}})
      .Turn(sub.object, {{kHold.time, 0}, {kHold.time + 0.3f, 10}, {kLetGo, 6}, {kLetGo + 0.4f, -6}, {kLesson, 0}});
  AddPassing(water, loop, Art("mine"), kLow - 25, 1.75f);
  // Binds to the particles themselves, since `sub` is gone once this function returns.
  loop.At(kHold.time, [&jet = sub.jet] { jet.Play(); });
  AddCoins(water, loop, kHigh - 15, 1.7f);
  loop.At(kLetGo, [&jet = sub.jet] { jet.Stop(); });
  AddCoins(water, loop, kLow - 15, 3.6f);
  AnimatePresses(loop, AddPointingHand(picture, {105, -215}), {kHold}, thrust.face.Get());
}

}  // namespace

GameInfo Info() { return GameInfoOf(Juego::Submarino, BuildScene, BuildTutorial); }

}  // namespace Submarino
