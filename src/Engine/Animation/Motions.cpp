/*
 * Makes small motions out of animators with a single state. The endless ones go through AddCycle,
 * which adds a looping state to a Cycle and returns it for the caller's track. Their tracks end
 * where they began, or a full turn on, so that the loop shows no seam; Drift alone jumps back to
 * its start.
 */
#include "Engine/Animation/Motions.h"

#include "Engine/Animation/Animator.h"
#include "Engine/Core/Random.h"

namespace {

constexpr float kPopSeconds = 0.35f;

// Keeps a row of flowers from nodding in step.
class Cycle : public Animator {
  void OnEnable() override { Play("cycle", Random::Looks().Float(0, Current().Length())); }
};

Animation& AddCycle(GameObject& object, float period) {
  // Attached last, since on a live object it is enabled at once and needs its state by then.
  auto cycle = std::make_unique<Cycle>();
  // With no blend, the pose is on the cycle from the first frame, wherever in it the random start
  // falls.
  Animation& animation = cycle->Add("cycle", period).Loop().Blend(0);
  object.Attach(std::move(cycle));
  return animation;
}

}  // namespace

GameObject& Bob(GameObject& object, Vec2 reach, float period) {
  AddCycle(object, period).Move(object, Swing(-reach, reach, period));
  return object;
}

GameObject& Sway(GameObject& object, float degrees, float period) {
  AddCycle(object, period).Turn(object, Swing(-degrees, degrees, period));
  return object;
}

GameObject& Pulse(GameObject& object, Vec2 growth, float period) {
  AddCycle(object, period).Stretch(object, Swing(Vec2(1), 1.f + growth, period));
  return object;
}

GameObject& Twinkle(GameObject& object, float dimmest, float period) {
  AddCycle(object, period).Fade(object, Swing(1.f, dimmest, period));
  return object;
}

GameObject& Spin(GameObject& object, float degreesPerSecond) {
  // One period is one full turn: 90 degrees a second takes 4 s to reach 360, and -90 takes 4 s to
  // reach -360. The speed must not be 0.
  const float period = 360 / std::abs(degreesPerSecond);
  AddCycle(object, period).Turn(object, {{0, 0}, {period, degreesPerSecond * period, Ease::Linear}});
  return object;
}

GameObject& Drift(GameObject& object, Vec2 from, Vec2 to, float period) {
  AddCycle(object, period).Move(object, {{0, from}, {period, to, Ease::Linear}});
  return object;
}

GameObject& PopIn(GameObject& object, float delay) {
  const float end = delay + kPopSeconds;
  // Before the first key its value holds, so the object stays at size 0 during the delay. With a
  // delay of 0.2 it is full size at 0.55 s.
  object.Add<Animator>().Add("pop", end).Scale(object, {{delay, 0}, {end, 1, Ease::Back}});
  return object;
}
