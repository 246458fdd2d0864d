// One destination of the EventManager's analytics events.
#pragma once

#include "Orvane/Events/EventManager.h"

namespace Orvane {

class BaseEventSender : public Component {
 public:
  virtual void Send(const std::string& eventName, const std::vector<EventManager::Parameter>& parameters) = 0;
  virtual void Send(const std::string& eventName) = 0;
};

}  // namespace Orvane
