// Starts Singular, the attribution service, and passes once it says that it is up.
#pragma once

#include "Orvane/Utility/InitializableSystem.h"

namespace Orvane {

class SingularManager : public InitializableSystem {
 public:
  float checkIfInitSeconds = 10;  // real seconds before a start counts as failed

 private:
  void Initialize() override;
  Routine AwaitSdk();
};

}  // namespace Orvane
