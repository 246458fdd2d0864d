// Hands a Runtime the time that has passed since it last did: in front as the length of a frame, in the background
// as time away. The window's loop reads the wall clock and drive a virtual one, and both count time through this.
#pragma once

#include <functional>

class Runtime;

class Timekeeper {
 public:
  // `now` is when the run begins, in seconds on the caller's clock.
  Timekeeper(Runtime& runtime, double now) : runtime_(runtime), last_(now) {}

  // Runs a frame that lasted until `now`, or in the background passes that time away. `draw` is as for a frame.
  void Advance(double now, const std::function<void()>& draw = {});

 private:
  Runtime& runtime_;
  double last_;  // when time was last handed over, so that no second is counted twice or lost
};
