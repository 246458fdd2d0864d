/*
 * Sends the count it is given as text, or nothing without an EventManager.
 */
#include "Orvane/Events/OnANREventSender.h"

#include "Orvane/Events/EventManager.h"

namespace Orvane {

void OnANREventSender::OnANRDetected(int anrCount) {
  if (const auto* events = EventManager::Instance()) events->Send("ANR", "count", std::to_string(anrCount));
}

}  // namespace Orvane
