// Sends each paid impression to Firebase as the event "ad_impression".
#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Orvane/Ads/Core/AdTypes.h"

namespace Orvane::Monetization {

class OnPaidAdFirebaseEventSender : public Component {
 public:
  std::vector<std::string> ignoredPlatforms;

 private:
  void OnFirstFrame() override;
  void Send(const AdRevenueData& data) const;
};

}  // namespace Orvane::Monetization
