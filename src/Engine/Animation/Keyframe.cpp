/*
 * Computes the easing curves, each of which gives 0 at t = 0 and 1 at t = 1.
 */
#include "Engine/Animation/Keyframe.h"

float Eased(Ease ease, float t) {
  constexpr float kOvershoot = 1.7f;
  const float left = 1 - t;
  switch (ease) {
    case Ease::InOut: return t * t * (3 - 2 * t);
    case Ease::Linear: return t;
    case Ease::In: return t * t;
    case Ease::Out: return 1 - left * left;
    // At t = 0.5 this gives 1.0875, past the target, before it returns to 1.
    case Ease::Back: return 1 - left * left * ((kOvershoot + 1) * left - kOvershoot);
    case Ease::Step: return t < 1 ? 0 : 1;
  }
  return t;
}
