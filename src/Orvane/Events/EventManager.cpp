/*
 * Passes each event to the listed senders in list order, skipping empty references.
 */
#include "Orvane/Events/EventManager.h"

#include "Orvane/Events/BaseEventSender.h"

namespace Orvane {

void EventManager::Send(const std::string& eventName, const std::vector<Parameter>& parameters) const {
  for (const auto& sender : eventSenders) {
    if (sender) sender->Send(eventName, parameters);
  }
}

void EventManager::Send(const std::string& eventName) const {
  for (const auto& sender : eventSenders) {
    if (sender) sender->Send(eventName);
  }
}

void EventManager::Send(const std::string& eventName, const std::string& parameterName,
                        const std::string& parameterValue) const {
  // The inner braces make a list of one, which selects the overload with a parameter list.
  Send(eventName, {Parameter{parameterName, parameterValue}});
}

}  // namespace Orvane
