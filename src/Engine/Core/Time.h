// The clocks that scripts read. Both start at 0 with the app and move only between frames.
//
// Game time follows the time scale, counts at most a third of a second a frame and stands still in the background.
// Real time ignores the scale and is the time since the app started, time in the background included: a real-time wait
// that falls due while the app is away ends on the first frame back. A frame's real delta is that frame's own length,
// so whatever adds up deltas counts the foreground alone.
#pragma once

#include <cstdint>

#include "Engine/Core/PerRun.h"

// The state behind Time. Only the Runtime moves it.
struct Clock {
  static constexpr double kStep = 1.0 / 50;
  static constexpr double kLongestFrame = 1.0 / 3;
  static constexpr double kTolerance = 1e-5;  // keeps rounding from adding a frame to a wait

  double game = 0, gameDelta = 0;
  double real = 0, realDelta = 0;
  double stepped = 0;  // the game time that physics has reached
  float scale = 1;
  bool inStep = false;
  std::int64_t frame = 0;

  void BeginFrame(double seconds);
  // Time that passes with no frame, as in the background: real time alone moves.
  void PassAway(double seconds) { real += seconds; }
  bool StepIsDue() const { return stepped + kStep <= game + kTolerance; }
};

namespace Time {

// Game time follows the time scale. In step and contact calls these give the step's start and its length.
double Now();
float Delta();

// Seconds since the app started, time away included.
double RealNow();
// The length of this frame, with no time away in it.
float RealDelta();

float Scale();
void SetScale(float scale);

std::int64_t Frame();

// How far the frame's time lies beyond the last physics step, from 0 to 1 of a step.
float StepFraction();

}  // namespace Time
