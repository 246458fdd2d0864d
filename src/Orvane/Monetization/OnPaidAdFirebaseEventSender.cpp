/*
 * Subscribes to the ads manager's paid event on the first frame and passes each report on as one
 * Firebase event, unless its platform is ignored.
 */
#include "Orvane/Monetization/OnPaidAdFirebaseEventSender.h"

#include "Orvane/Ads/Core/AdsManager.h"
#include "Orvane/Events/FirebaseManager.h"

namespace Orvane::Monetization {

void OnPaidAdFirebaseEventSender::OnFirstFrame() {
  AdsManager::Instance()->OnPaidEvent.Add(*this, &OnPaidAdFirebaseEventSender::Send);
}

void OnPaidAdFirebaseEventSender::Send(const AdRevenueData& data) const {
  if (std::ranges::count(ignoredPlatforms, data.platform) > 0) return;

  std::vector<FirebaseManager::Parameter> parameters{
      {"ad_platform", data.platform}, {"currency", data.currency}, {"value", data.revenue}};
  // The three parameters above go out whatever they hold; these details are left out when empty,
  // so that an unknown one does not show up as a blank value.
  const auto addIfKnown = [&parameters](const char* name, const std::string& value) {
    if (!value.empty()) parameters.push_back({name, value});
  };
  addIfKnown("ad_source", data.networkName);
  addIfKnown("ad_unit_id", data.unitId);
  addIfKnown("ad_unit_name", data.unitName);
  addIfKnown("ad_impression_id", data.impressionId);
  addIfKnown("ad_placement_name", data.placementName);
  addIfKnown("ad_type", data.type);
  addIfKnown("ad_precision", data.precision);
  FirebaseManager::Instance()->LogEvent("ad_impression", parameters);
}

}  // namespace Orvane::Monetization
