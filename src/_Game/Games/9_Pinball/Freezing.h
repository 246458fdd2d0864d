// How the ball and the middle pieces stand still.
#pragma once

#include "Engine/Physics/Body.h"

namespace Pinball {

// On freezing, the body's velocity is put by in `saved`; on thawing it is given back.
inline void Freeze(Body& body, Vec2& saved, bool frozen) {
  if (frozen == body.Frozen()) return;
  body.SetFrozen(frozen);
  if (frozen) {
    saved = body.Velocity();
  } else {
    body.SetVelocity(std::exchange(saved, {}));
  }
}

}  // namespace Pinball
