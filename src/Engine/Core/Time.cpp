/*
 * Advances the game and real clocks once a frame and answers reads of them, which inside a physics
 * step give the stepped time instead.
 */
#include "Engine/Core/Time.h"

#include <algorithm>

void Clock::BeginFrame(double seconds) {
  ++frame;
  realDelta = seconds;
  real += seconds;
  // At scale 2 a frame of 0.25 s would count 0.5 and is cut to a third.
  gameDelta = std::min(seconds * scale, kLongestFrame);
  game += gameDelta;
}

namespace Time {

double Now() {
  const auto& clock = PerRun<Clock>();
  return clock.inStep ? clock.stepped : clock.game;
}

float Delta() {
  const auto& clock = PerRun<Clock>();
  return clock.inStep ? Clock::kStep : clock.gameDelta;
}

double RealNow() { return PerRun<Clock>().real; }
float RealDelta() { return PerRun<Clock>().realDelta; }
float Scale() { return PerRun<Clock>().scale; }
void SetScale(float scale) { PerRun<Clock>().scale = std::max(scale, 0.f); }
std::int64_t Frame() { return PerRun<Clock>().frame; }

float StepFraction() {
  const auto& clock = PerRun<Clock>();
  // The tolerance in StepIsDue can put stepped slightly past game, hence the lower bound.
  return std::clamp((clock.game - clock.stepped) / Clock::kStep, 0.0, 1.0);
}

}  // namespace Time
