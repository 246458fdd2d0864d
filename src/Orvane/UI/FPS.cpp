/*
 * Turns each frame's real duration into a whole rate.
 */
#include "Orvane/UI/FPS.h"

#include "Engine/Core/Time.h"

namespace Orvane {

void FPS::OnFrame() {
  // A zero delta keeps the old text; 0.03 seconds shows 33.
  if (Time::RealDelta() > 0) _fps->SetText(fmt::format("{:.0f}", std::trunc(1 / Time::RealDelta())));
}

}  // namespace Orvane
