/*
 * Defines the movements that heroes have in common. Each builder registers a clip on the hero as a
 * mood or a gesture, together with its face, and then adds tracks for single bones; paired arms
 * and ears go through the hero's mirroring helpers. AddCommonAnimations calls them all once, and
 * needs the hero's bones and animator to be in place.
 */
#include "_Game/Scripts/Tools/HeroAnimations.h"

#include "_Game/Scripts/Tools/Hero.h"

namespace {

// What one axis gains the other loses, so the figure seems to keep its bulk: 1.1 x 0.88 is about
// 0.97.
constexpr Vec2 kRest{1, 1}, kSquashed{1.1f, 0.88f}, kStretched{0.95f, 1.07f};

void AddIdle(Hero& hero) {
  constexpr float kLength = 2.4f;
  const auto& bones = hero.bones;
  // The empty face means open eyes and a smile, and open eyes are what lets the hero blink. The
  // one length serves the clip and its swings alike, which keeps them in step.
  auto& idle = hero.AddMood("idle", kLength, {})
                   .Stretch(*bones.body, Swing(kRest, {1.025f, 0.965f}, kLength, 2))
                   .Turn(*bones.head, Swing(-2.f, 2.f, kLength))
                   .Turn(*bones.tail, Swing(-5.f, 8.f, kLength, 2));
  hero.Arms(idle, Swing(0.f, 7.f, kLength, 2));
  hero.Ears(idle, Swing(2.f, -4.f, kLength, 2));
}

void AddWave(Hero& hero) {
  constexpr float kLength = 1.6f;
  const auto& bones = hero.bones;
  // Turns the right arm directly, because Arms would raise both.
  auto& wave = hero.AddMood("wave", kLength, {.mouth = "open"})
                   .Stretch(*bones.body, Swing(kRest, {1.025f, 0.965f}, kLength, 2))
                   .Turn(*bones.body, Swing(-1.f, 4.f, kLength))
                   .Turn(*bones.armRight, Swing(62.f, 104.f, kLength, 3))
                   .Turn(*bones.tail, Swing(-8.f, 10.f, kLength, 3));
  hero.Ears(wave, Swing(6.f, -2.f, kLength, 2));
}

void AddRun(Hero& hero) {
  constexpr float kStride = 0.36f;
  const auto& bones = hero.bones;
  // Feet and arms work in opposition. The left foot starts 34 up while the right is down. The arms
  // are not mirrored here: 50 on the right is outward and 20 on the left is inward, and at the
  // other end -50 on the left is outward and -20 on the right inward.
  auto& run = hero.AddMood("run", kStride, {.mouth = "open"})
                  .Move(*bones.figure, Swing(Vec2{}, {0, 22}, kStride, 2))
                  .Turn(*bones.body, Swing(-5.f, 5.f, kStride))
                  .Move(*bones.footLeft, Swing(Vec2{0, 34}, {}, kStride))
                  .Move(*bones.footRight, Swing(Vec2{}, {0, 34}, kStride))
                  .Turn(*bones.armLeft, Swing(20.f, -50.f, kStride))
                  .Turn(*bones.armRight, Swing(50.f, -20.f, kStride))
                  .Turn(*bones.tail, Swing(-12.f, 14.f, kStride));
  hero.Ears(run, Swing(2.f, -10.f, kStride, 2));
}

// Crouches, leaps and lands.
void Leap(Hero& hero, Animation& animation, float height) {
  // Fractions of the clip's length, so one leap fits clips of different lengths. For 0.7 seconds
  // it takes off at 0.105, peaks at 0.35 and lands at 0.595.
  const float end = animation.Length(), off = end * 0.15f, top = end * 0.5f, down = end * 0.85f;
  const auto& bones = hero.bones;
  // The figure's first key is at take-off, which leaves the time before it for the crouch. The
  // stretch and the ears end on the values they began with, so a looping leap joins up without a
  // jump.
  animation.Move(*bones.figure, {{off, {}}, {top, {0, height}, Ease::Out}, {down, {}, Ease::In}})
      .Stretch(*bones.figure, {{0, kSquashed}, {off * 2, kStretched}, {down, kRest}, {end, kSquashed}})
      .Turn(*bones.tail, Swing(-12.f, 16.f, end, 2));
  hero.Arms(animation, Swing(60.f, 118.f, end));
  hero.Ears(animation, {{0, -4}, {off * 2, -12}, {down, 9}, {end, -4}});
}

void AddSad(Hero& hero) {
  constexpr float kLength = 2.6f;
  const auto& bones = hero.bones;
  // The longer blend here follows the 0.15 that AddMood sets, so sadness comes on more slowly than
  // other moods.
  auto& sad = hero.AddMood("sad", kLength, {"sad", "sad"})
                  .Blend(0.4f)
                  .Stretch(*bones.body, Swing(Vec2{1.02f, 0.95f}, {1.05f, 0.91f}, kLength))
                  .Turn(*bones.head, Swing(-3.f, 3.f, kLength))
                  .Turn(*bones.tail, {{0, -18}});
  // A single key holds the arms slightly inward for the whole clip.
  hero.Arms(sad, {{0, -10}});
  hero.Ears(sad, Swing(-24.f, -31.f, kLength));
}

void AddDizzy(Hero& hero) {
  constexpr float kLength = 0.8f;
  // The head hangs from the figure and turns against it, so it tilts less than the rest: -9 + 5 =
  // -4 at one end and 9 - 5 = 4 at the other.
  auto& dizzy = hero.AddMood("dizzy", kLength, {"dizzy", "open"})
                    .Turn(*hero.bones.figure, Swing(-9.f, 9.f, kLength))
                    .Turn(*hero.bones.head, Swing(5.f, -5.f, kLength));
  hero.Arms(dizzy, Swing(30.f, 60.f, kLength));
  hero.Ears(dizzy, Swing(-8.f, -20.f, kLength, 2));
}

void AddFlinch(Hero& hero) {
  // A shake that dies down, 10, -8, 5, 0. The last keys sit at the clip's length of 0.5, so change
  // them together.
  auto& flinch = hero.AddGesture("flinch", 0.5f, {"strain", "sad"})
                     .Turn(*hero.bones.figure, {{0, 0}, {0.08f, 10}, {0.2f, -8}, {0.32f, 5}, {0.5f, 0}})
                     .Stretch(*hero.bones.body, {{0, kSquashed}, {0.5f, kRest}});
  hero.Arms(flinch, {{0, 55}, {0.5f, 10}});
  hero.Ears(flinch, {{0, -24}});
}

}  // namespace

void AddCommonAnimations(Hero& hero) {
  AddIdle(hero);
  AddWave(hero);
  AddRun(hero);
  AddSad(hero);
  AddDizzy(hero);
  AddFlinch(hero);
  // The same leap twice: as a mood it loops and goes 90 high, as a gesture it is quicker, goes 60
  // high and gives way to the mood.
  Leap(hero, hero.AddMood("cheer", 0.7f, {"happy", "open"}), 90);
  Leap(hero, hero.AddGesture("hop", 0.45f, {"happy", "open"}), 60);
}
