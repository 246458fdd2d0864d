// AdMob's four full-screen formats, which all follow one pattern.
#include "Orvane/Ads/Core/AdsManager.h"
#include "Orvane/Ads/Module_Admob/AdmobAdsNetwork.h"

namespace Orvane {

void AdmobAdsNetwork::Slot::Destroy() const {
  if (ad) ad->Destroy();
}

void AdmobAdsNetwork::Load(Slot& slot, const std::string& adUnitId) {
  // The slot is captured by reference, so it must outlive the request.
  const auto loaded = [this, &slot](std::shared_ptr<MobileAds::FullScreenAd> ad, const std::string& error) {
    auto& format = AdsManager::Instance()->GetAdFormatBase(slot.format);
    // The info is built by hand because InfoOf reads slot.ad, which may still be null after a
    // failed load.
    if (!ad) return format.OnLoadFailedEvent({.type = NetworkName(), .error = error});

    slot.ad = std::move(ad);
    // The ad is in its slot and has its listener before the loaded event is raised, so a handler
    // that shows it at once loses no events.
    slot.ad->SetListener(FullScreenListener(slot));
    format.OnLoadedEvent(InfoOf(slot));
  };
  Sdk::Get<MobileAds>().Load(slot.kind, adUnitId, RequestBuilder(false), OnMainThread(loaded));
}

Sdk::MobileAds::AdListener AdmobAdsNetwork::FullScreenListener(const Slot& slot) {
  const auto relay = [&](AdReport report) {
    // The default argument lets one callback type serve both the events that carry no error and
    // showFailed, which does. The format is looked up when the event arrives, not when the
    // listener is built.
    return OnMainThread([this, &slot, report](const std::string& error = {}) {
      (AdsManager::Instance()->GetAdFormatBase(slot.format).*report)(InfoOf(slot, error));
    });
  };
  return {.impression = relay(&AdFormatBase::OnImpressionEvent),
          .clicked = relay(&AdFormatBase::OnClickEvent),
          .opened = relay(&AdFormatBase::OnShowEvent),
          .closed = relay(&AdFormatBase::OnClosedEvent),
          .showFailed = relay(&AdFormatBase::OnShowFailedEvent),
          .paid = OnMainThread([this, &slot](const auto& value) { ReportPaid(slot.format, *slot.ad, value); })};
}

// The slot must hold an ad. Only the reward is handled here; showing, closing and failing are
// reported through the listener that was set on loading.
template <class Format>
void AdmobAdsNetwork::ShowForReward(const Slot& slot, Format& format) {
  slot.ad->Show(OnMainThread([this, &slot, &format](const MobileAds::Reward& reward) {
    format.OnRewardEarnedEvent(InfoOf(slot), {reward.type, reward.amount});
  }));
}

void AdmobAdsNetwork::SystemShowRewarded() { ShowForReward(m_rewardedAd, AdsManager::Instance()->rewarded()); }

void AdmobAdsNetwork::SystemShowRewardedInterstitial() {
  ShowForReward(m_rewardedInterstitialAd, AdsManager::Instance()->rewardedInterstitial());
}

// Needs an ad in the slot, and describes whichever ad is there at the time of the call.
AdCallbackInfo AdmobAdsNetwork::InfoOf(const Slot& slot, std::string error) const {
  return {NetworkName(), slot.ad->GetResponseInfo().responseId, std::move(error)};
}

}  // namespace Orvane
