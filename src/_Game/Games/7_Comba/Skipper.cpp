/*
 * Builds a hero who skips: a handle in each hand, two ropes that share those hands, and the clips
 * for waiting, skipping, tripping and winning. Each clip sets the rope's turn through one function
 * and moves the arms, which carry the rope's ends with them. The ropes are made before the clips,
 * since the clips hold on to them.
 */
#include "_Game/Games/7_Comba/Skipper.h"

#include "_Game/Games/7_Comba/Scene.h"
#include "_Game/Games/7_Comba/SkippingRope.h"
#include "_Game/Scripts/Tools/Hero.h"

namespace Comba {
namespace {

constexpr float kArmsOut = 36;  // degrees
constexpr float kSkipSeconds = 0.55f, kJumpHeight = 75;

using TurnRope = std::function<void(float)>;

// The result is where the rope leaves it. `outwards` is -1 for the left hand and 1 for the right.
GameObject& AddHandle(GameObject& arm, Character character, float outwards) {
  // Measured for the right hand; multiplying x by `outwards` mirrors it, so Rook's left hand is at
  // -36, -84.
  const Vec2 hand = character == Character::Rook ? Vec2{36, -84} : Vec2{20, -62};
  auto& handle = AddImage(arm, Art("handle"), {.at = hand * Vec2{outwards, 1}, .rotation = outwards * 35}).Object();
  return handle.AddChild("Tip", {.at = {0, 8}, .anchor = Anchors::kBottom});
}

// The rope goes round once, and the hero is in the air as it passes underfoot.
void Skip(Hero& hero, Animation& skip, const TurnRope& turnRope) {
  const float end = skip.Length(), crouch = end * 0.3f, top = end * 0.72f;
  const auto& bones = hero.bones;
  // The turn must reach 360, underfoot, while the figure is off the ground. In a skip of 0.55
  // seconds the hero leaves the ground at 0.165, is highest at 0.396 and lands at 0.55, and the
  // rope passes at 0.44. Since 360 is the same place as 0, the clip can repeat without a jump in
  // the rope.
  skip.Drive(turnRope, {{0, 0}, {end * 0.38f, 180, Ease::Linear}, {end * 0.8f, 360, Ease::Linear}})
      .Move(*bones.figure, {{crouch, {}}, {top, {0, kJumpHeight}, Ease::Out}, {end, {}, Ease::In}})
      .Stretch(*bones.figure, {{0, {1, 1}}, {crouch, {1.08f, 0.9f}}, {end / 2, {0.95f, 1.06f}}, {end, {1, 1}}})
      .Turn(*bones.footLeft, {{crouch, 0}, {top, 25}, {end, 0}})
      .Turn(*bones.footRight, {{crouch, 0}, {top, -25}, {end, 0}})
      .Turn(*bones.tail, Swing(-10.f, 16.f, end));
  hero.Arms(skip, {{0, kArmsOut}, {end * 0.38f, kArmsOut + 28}, {top, kArmsOut - 8}, {end, kArmsOut}});
  hero.Ears(skip, {{0, 0}, {end / 2, -12}, {end, 6}});
}

void AddReady(Hero& hero, const TurnRope& turnRope) {
  constexpr float kLength = 1;
  // The rope rocks between 0 and 28 degrees, low behind the feet, so only the rear rope draws.
  auto& ready = hero.AddMood("ready", kLength, {})
                    .Drive(turnRope, Swing(0.f, 28.f, kLength))
                    .Stretch(*hero.bones.body, Swing(Vec2{1, 1}, {1.03f, 0.96f}, kLength, 2))
                    .Turn(*hero.bones.head, Swing(-3.f, 3.f, kLength))
                    .Turn(*hero.bones.tail, Swing(-6.f, 10.f, kLength));
  hero.Arms(ready, Swing(kArmsOut, kArmsOut + 8, kLength));
}

// The rope comes down on the hero's shins.
void AddTrip(Hero& hero, const TurnRope& turnRope) {
  constexpr float kLength = 0.7f;
  // Starts with the rope in front at 270, lets it hit at 335 and bounce back to 315, and ends at
  // 360, where it hangs as it does at 0.
  auto& trip = hero.AddGesture("fail", kLength, {"dizzy", "sad"})
                   .Drive(turnRope, {{0, 270}, {0.12f, 335}, {0.3f, 315}, {kLength, 360}})
                   .Turn(*hero.bones.figure, {{0, 0}, {0.12f, 15}, {0.3f, -11}, {0.5f, 6}, {kLength, 0}})
                   .Move(*hero.bones.footRight, {{0, {}}, {0.12f, {14, 34}}, {0.4f, {}}});
  hero.Arms(trip, {{0, 70}, {0.25f, 10}, {0.45f, 50}, {kLength, kArmsOut}});
  hero.Ears(trip, {{0, -24}});
}

}  // namespace

Hero& AddSkipper(GameObject& parent, Character character, const Place& place) {
  auto& skipper = parent.AddChild("Skipper", place);
  AddImage(skipper, "characters/shadow", {.at = {0, 10}});
  // The hero is added between its two ropes, one to go behind its pictures and the other before
  // them.
  auto& behind = skipper.AddChild("Rope").Add<SkippingRope>();
  auto& hero = AddHero(skipper, character);
  auto& inFront = skipper.AddChild("Rope").Add<SkippingRope>();
  inFront.inFront = true;
  behind.leftEnd = inFront.leftEnd = AddHandle(*hero.bones.armLeft, character, -1);
  behind.rightEnd = inFront.rightEnd = AddHandle(*hero.bones.armRight, character, 1);

  // Both ropes must have the same turn, as each decides from it whether to draw: at 90 only the
  // rear one does, at 270 only the front one. With different turns both could show, or neither.
  const TurnRope turnRope = [&behind, &inFront](float turn) { behind.turn = inFront.turn = turn; };
  AddReady(hero, turnRope);
  AddTrip(hero, turnRope);
  Skip(hero, hero.AddGesture("play", kSkipSeconds, {"happy", "open"}), turnRope);
  Skip(hero, hero.AddMood("victory", kSkipSeconds, {"happy", "open"}), turnRope);
  hero.SetMood("ready");
  return hero;
}

void ShowResult(Hero& skipper, bool won) {
  skipper.SetMood(won ? "victory" : "sad");
  // The ropes are siblings of the hero, hence the search from the parent. The turn would otherwise
  // stay where the last clip left it; for the winner, the victory clip goes on to drive it.
  for (SkippingRope* rope : skipper.Object().Parent()->GetAll<SkippingRope>()) rope->turn = 0;
}

}  // namespace Comba
