// Raises one of two events, once: that ads and Firebase are both up, or that the wait for them has run out.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Orvane::Monetization {

class MonetizationSystemAwaiter : public Component {
 public:
  float _minWaitSeconds = 0, _maxWaitSeconds = 5;  // real time
  Event<> OnAllSystemsInitialized, OnTimeOut;

 private:
  void OnFirstFrame() override { Start(AwaitSystems()); }
  Routine AwaitSystems();
};

}  // namespace Orvane::Monetization
