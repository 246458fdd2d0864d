/*
 * Subscribes on the first frame and sends a single event, with the device's memory and model.
 */
#include "Orvane/Events/OnLowMemoryEventSender.h"

#include <cmath>

#include "Engine/Host/Device.h"
#include "Orvane/Events/EventManager.h"

namespace Orvane {

void OnLowMemoryEventSender::OnFirstFrame() {
  Device::Current().onLowMemory.Add(*this, &OnLowMemoryEventSender::OnLowMemory);
}

void OnLowMemoryEventSender::OnLowMemory() {
  const auto* events = EventManager::Instance();
  // The manager is tested first, so a warning that finds none leaves the flag unset and a later
  // one is still sent.
  if (!events || std::exchange(m_hasLowMemoryWarning, true)) return;

  const Device& device = Device::Current();
  const long gigabytes = std::lrint(static_cast<float>(device.memoryMegabytes) / 1024);  // halves go to the even side
  events->Send("low_memory", {{"memory", std::to_string(gigabytes)}, {"model", device.model}, {"action", "none"}});
}

}  // namespace Orvane
