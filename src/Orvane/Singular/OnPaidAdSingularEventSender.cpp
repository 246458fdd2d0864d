/*
 * Forwards each paid-ad event of the AdsManager to the Singular SDK as ad revenue. The AdsManager
 * must exist by the first frame, when the subscription is made, and an event raised earlier is not
 * forwarded.
 */
#include "Orvane/Singular/OnPaidAdSingularEventSender.h"

#include "Orvane/Ads/Core/AdsManager.h"
#include "Sdk/Providers.h"
#include "Sdk/Singular/Singular.h"

namespace Orvane::Monetization {

void OnPaidAdSingularEventSender::OnFirstFrame() {
  AdsManager::Instance()->OnPaidEvent.Add(*this, [](const AdRevenueData& data) {
    // The values go over unconverted, the revenue in the currency that the event names.
    Sdk::Get<Sdk::Singular>().AdRevenue({.platform = data.platform,
                                         .currency = data.currency,
                                         .revenue = data.revenue,
                                         .networkName = data.networkName,
                                         .adUnitId = data.unitId,
                                         .adUnitName = data.unitName,
                                         .impressionId = data.impressionId,
                                         .placementName = data.placementName,
                                         .adType = data.type,
                                         .precision = data.precision});
  });
}

}  // namespace Orvane::Monetization
