/*
 * Scales a drag threshold given in pixels at a reference density to the density of the device, at
 * creation if runOnAwake is set.
 */
#include "Orvane/CrossPromo/AdaptingEventSystemDragThreshold.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Log.h"
#include "Engine/Host/Device.h"

namespace Orvane::CrossPromo {

void AdaptingEventSystemDragThreshold::OnCreate() {
  if (runOnAwake) UpdatePixelDrag(Device::Current().dotsPerInch);
}

void AdaptingEventSystemDragThreshold::UpdatePixelDrag(float screenDpi) const {
  if (!eventSystem) {
    return Log::Error(
        "Trying to set pixel drag for adapting to screen dpi, but there is no event system assigned to the script");
  }
  // With the defaults, 320 dpi gives 8 * 320 / 100 = 25.6, rounded to 26 pixels.
  eventSystem->pixelDragThreshold = static_cast<int>(std::lrint(referencePixelDrag * screenDpi / referenceDPI));
}

void AdaptingEventSystemDragThreshold::Reset() {
  if (!eventSystem) eventSystem = Object().Get<EventSystem>();
}

}  // namespace Orvane::CrossPromo
