// Reports to analytics that the app stopped responding for a while (an "ANR"), and how often that has happened.
#pragma once

#include "Engine/Core/Component.h"

namespace Orvane {

class OnANREventSender : public Component {
 public:
  void OnANRDetected(int anrCount);
};

}  // namespace Orvane
