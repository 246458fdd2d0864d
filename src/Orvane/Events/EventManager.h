// Hands each of the app's analytics events to every destination.
#pragma once

#include <string>
#include <vector>

#include "Orvane/Utility/Singleton.h"
#include "Sdk/Firebase/Firebase.h"

namespace Orvane {

class BaseEventSender;

class EventManager : public Singleton<EventManager> {
 public:
  struct Parameter {
    std::string eventName;                       // the parameter's name, not the event's
    Sdk::Firebase::Parameter::Value eventValue;  // a text, a double or a long

    explicit operator Sdk::Firebase::Parameter() const { return {eventName, eventValue}; }
  };

  std::vector<Ref<BaseEventSender>> eventSenders;

  void Send(const std::string& eventName, const std::vector<Parameter>& parameters) const;
  void Send(const std::string& eventName) const;
  void Send(const std::string& eventName, const std::string& parameterName, const std::string& parameterValue) const;
};

}  // namespace Orvane
