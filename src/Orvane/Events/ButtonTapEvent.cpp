/*
 * Copies the parameters once, on the first frame, so later changes to that public list are not
 * sent, while eventName is read at each tap.
 */
#include "Orvane/Events/ButtonTapEvent.h"

namespace Orvane {

void ButtonTapEvent::OnFirstFrame() {
  for (const Parameter& parameter : parameters) _parameters.push_back({parameter.paramName, parameter.paramValue});
  if (auto* button = Object().Get<Button>()) button->onClick.Add(*this, &ButtonTapEvent::LogEvent);
}

void ButtonTapEvent::LogEvent() {
  if (const auto* events = EventManager::Instance()) events->Send(eventName, _parameters);
}

}  // namespace Orvane
