// Sends an analytics event for each tap on the button of its object.
#pragma once

#include "Engine/UI/Button.h"
#include "Orvane/Events/EventManager.h"

namespace Orvane {

class ButtonTapEvent : public Component {
 public:
  struct Parameter {
    std::string paramName, paramValue;
  };

  explicit ButtonTapEvent(std::string buttonName = {}, std::string screenName = {})
      : parameters{{"button_name", std::move(buttonName)}, {"button_screen_name", std::move(screenName)}} {}

  std::string eventName = "button_tap";
  std::vector<Parameter> parameters;  // read on the first frame

  void LogEvent();

 private:
  void OnFirstFrame() override;

  std::vector<EventManager::Parameter> _parameters;
};

}  // namespace Orvane
