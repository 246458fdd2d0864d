// Sends each paid impression to Singular.
#pragma once

#include "Engine/Core/Component.h"

namespace Orvane::Monetization {

class OnPaidAdSingularEventSender : public Component {
  void OnFirstFrame() override;
};

}  // namespace Orvane::Monetization
