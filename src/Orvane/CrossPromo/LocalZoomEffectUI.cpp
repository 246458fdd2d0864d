/*
 * Rescales the object once a frame along a sine of the elapsed time, for as long as the object
 * exists.
 */
#include "Orvane/CrossPromo/LocalZoomEffectUI.h"

#include "Engine/Core/Time.h"
#include "Orvane/CrossPromo/Utilities.h"

namespace Orvane::CrossPromo {
namespace {
constexpr float kHalfPulseSeconds = 0.5f;
}

Routine LocalZoomEffectUI::Zoom(Ref<GameObject> object, float maxScaleVariation) {
  for (const double start = Time::Now(); object;) {
    // With a variation of 0.5 the scale starts at 1.25, peaks at 1.5 after 0.25 s and is back to 1
    // after 0.75 s.
    const float wave = std::sin(Utilities::Sec2Rad(Time::Now() - start, kHalfPulseSeconds));
    object->SetLocalScale(1 + maxScaleVariation * (wave + 1) / 2);
    co_await EndOfFrame();
  }
}

}  // namespace Orvane::CrossPromo
