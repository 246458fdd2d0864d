// Tells Singular, each time it has started, whether the user's data may be shared.
#pragma once

#include "Orvane/Singular/SingularManager.h"

namespace Orvane {

class SetSingularLimitDataSharing : public Component {
 public:
  Ref<SingularManager> _singularManager;

 private:
  void OnFirstFrame() override;
};

}  // namespace Orvane
