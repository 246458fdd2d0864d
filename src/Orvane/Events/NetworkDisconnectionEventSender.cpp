/*
 * Sends an event without parameters when told of the loss, and logs it only if there was an
 * EventManager to take it.
 */
#include "Orvane/Events/NetworkDisconnectionEventSender.h"

#include "Engine/Core/Log.h"
#include "Orvane/Events/EventManager.h"

namespace Orvane {

void NetworkDisconnectionEventSender::OnConnectionLost() {
  constexpr const char* kEvent = "no_internet_connection";
  if (const auto* events = EventManager::Instance()) {
    events->Send(kEvent);
    Log::Info("[NetworkDisconnectionEventSender] Event sent: '{}'", kEvent);
  }
}

}  // namespace Orvane
