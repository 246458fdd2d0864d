// The SDK's start, and what all formats share: requests, ad units and revenue.
#include "Orvane/Ads/Module_Admob/AdmobAdsNetwork.h"

#include "Orvane/Ads/Core/AdsManager.h"
#include "Orvane/Ads/Core/ConsentManager.h"

namespace Orvane {

void AdmobAdsNetwork::InitializeSDK() {
  auto& sdk = Sdk::Get<MobileAds>();
  sdk.SetiOSAppPauseOnBackground(true);
  LogStartUp("Initializing...");

  const auto& consent = *ConsentManager::Instance();
  const bool forChildren = consent.tagForChildDirectedTreatment();
  MobileAds::RequestConfiguration configuration{.tagForChildDirectedTreatment = forChildren, .maxAdContentRating = "G"};
  // For a user outside GDPR the under-age tag is left at the SDK's default.
  if (consent.isUserUnderGDPR()) configuration.tagForUnderAgeOfConsent = forChildren;
  // The configuration goes in before the SDK starts, so that it already holds for the first ad
  // request.
  sdk.SetRequestConfiguration(configuration);

  // The SDK may answer on a thread of its own; OnMainThread moves the work to the main one, where
  // the handlers of OnSDKInitialized expect to run.
  sdk.Initialize(OnMainThread([this] {
    LogStartUp("Initialization SUCCESS. Version " + Sdk::Get<MobileAds>().Version());
    OnSDKInitializedEvent();
  }));
}

void AdmobAdsNetwork::DestroyAllAdFormats() {
  // The banner is a view and not a Slot, so the loop below does not cover it.
  SystemDestroyBanner();
  for (const Slot* slot : {&m_interstitialAd, &m_rewardedAd, &m_rewardedInterstitialAd, &m_appOpenAd}) slot->Destroy();
}

Sdk::MobileAds::AdRequest AdmobAdsNetwork::RequestBuilder(bool collapsibleBanner) const {
  MobileAds::AdRequest request;
  if (ConsentManager::Instance()->tagForChildDirectedTreatment()) request.extras["npa"] = "1";  // not personalised
  // At a position other than the bottom or the top neither line applies, and the request is for a
  // normal banner.
  if (collapsibleBanner && m_bannerPosition == MobileAds::AdPosition::Bottom) request.extras["collapsible"] = "bottom";
  if (collapsibleBanner && m_bannerPosition == MobileAds::AdPosition::Top) request.extras["collapsible"] = "top";
  return request;
}

// The result refers into `ids`, so `ids` must outlive it; a temporary would leave it dangling.
// Phases other than the two named here get the normal id.
const std::string& AdmobAdsNetwork::SelectAdIdFromCurrentPhase(const PhasesAdIds& ids) {
  const AdPhase phase = AdsManager::Instance()->CurrentAdPhase();
  return phase == AdPhase::HIGH_CPM ? ids.high : phase == AdPhase::MEDIUM_CPM ? ids.medium : ids.normal;
}

// The SDK counts in millionths of the currency's unit: 2500 micros are reported as a revenue of
// 0.0025.
void AdmobAdsNetwork::ReportPaid(AdFormat format, const MobileAds::Ad& ad, const MobileAds::AdValue& value) const {
  constexpr float kMicrosPerUnit = 1'000'000;
  const auto response = ad.GetResponseInfo();
  const AdRevenueData data{.platform = "Admob",
                           .currency = value.currencyCode,
                           .revenue = static_cast<float>(value.micros) / kMicrosPerUnit,
                           .networkName = response.mediationAdapterClassName,
                           .type = ToString(format),
                           .unitId = response.responseId};
  AdsManager::Instance()->AdOnPaidEvent({NetworkName(), response.responseId}, data);
}

}  // namespace Orvane
