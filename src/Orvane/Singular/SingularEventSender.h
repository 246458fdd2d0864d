// Delivers analytics events to Singular.
#pragma once

#include "Orvane/Events/BaseEventSender.h"

namespace Orvane {

class SingularEventSender : public BaseEventSender {
 public:
  // The parameters' names must differ.
  void Send(const std::string& eventName, const std::vector<EventManager::Parameter>& parameters) override;
  void Send(const std::string& eventName) override { Send(eventName, {}); }
};

}  // namespace Orvane
