/*
 * Converts the parameters to Firebase's own type, through their explicit operator, and drops the
 * event when there is no FirebaseManager.
 */
#include "Orvane/Events/FirebaseEventSender.h"

#include "Orvane/Events/FirebaseManager.h"

namespace Orvane {

void FirebaseEventSender::Send(const std::string& eventName, const std::vector<EventManager::Parameter>& parameters) {
  const std::vector<FirebaseManager::Parameter> converted(parameters.begin(), parameters.end());
  if (auto* firebase = FirebaseManager::Instance()) firebase->LogEvent(eventName, converted);
}

}  // namespace Orvane
