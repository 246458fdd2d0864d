// Delivers analytics events to Firebase.
#pragma once

#include "Orvane/Events/BaseEventSender.h"

namespace Orvane {

class FirebaseEventSender : public BaseEventSender {
 public:
  void Send(const std::string& eventName, const std::vector<EventManager::Parameter>& parameters) override;
  void Send(const std::string& eventName) override { Send(eventName, {}); }
};

}  // namespace Orvane
