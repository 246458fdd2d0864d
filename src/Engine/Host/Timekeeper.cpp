/*
 * Moves its mark to `now` before calling the runtime, so each call hands over only new time.
 */
#include "Engine/Host/Timekeeper.h"

#include <utility>

#include "Engine/Host/Runtime.h"

void Timekeeper::Advance(double now, const std::function<void()>& draw) {
  const double seconds = now - std::exchange(last_, now);
  if (runtime_.InBackground()) return runtime_.PassTimeAway(seconds);
  runtime_.RunFrame(seconds, draw);
}
