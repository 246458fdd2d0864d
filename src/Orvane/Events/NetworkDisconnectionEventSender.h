// Reports a lost connection to analytics.
#pragma once

#include "Engine/Core/Component.h"

namespace Orvane {

class NetworkDisconnectionEventSender : public Component {
 public:
  void OnConnectionLost();
};

}  // namespace Orvane
