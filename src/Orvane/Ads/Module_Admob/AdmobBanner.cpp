// AdMob's banner.
#include "Orvane/Ads/Core/AdsManager.h"
#include "Orvane/Ads/Module_Admob/AdmobAdsNetwork.h"

namespace Orvane {

int AdmobAdsNetwork::GetDP() const {
  const bool tall = m_bannerSize == BannerSize::ADAPTIVE || AdsManager::IsTablet();
  return static_cast<int>(tall ? MobileAds::kLeaderboardSize.y : MobileAds::kBannerSize.y);
}

Vec2 AdmobAdsNetwork::GetBannerSize() const {
  const auto& sdk = Sdk::Get<MobileAds>();
  if (m_bannerSize == BannerSize::ADAPTIVE) return sdk.GetAnchoredAdaptiveBannerSize(sdk.GetDeviceSafeWidth());
  return AdsManager::IsTablet() ? MobileAds::kLeaderboardSize : MobileAds::kBannerSize;
}

void AdmobAdsNetwork::SystemShowBanner() {
  if (m_bannerAd) m_bannerAd->Show();
}

void AdmobAdsNetwork::SystemHideBanner() {
  if (m_bannerAd) m_bannerAd->Hide();
}

void AdmobAdsNetwork::SystemDestroyBanner() {
  if (m_bannerAd) m_bannerAd->Destroy();
}

void AdmobAdsNetwork::SystemCreateBanner() {
  auto& ads = *AdsManager::Instance();
  const std::string& adUnitId = SelectAdIdFromCurrentPhase(m_ids_current.banner);
  m_bannerAd = Sdk::Get<MobileAds>().CreateBannerView(adUnitId, GetBannerSize(), m_bannerPosition);
  m_bannerAd->SetListener(BannerListener());
  bannerHasAd_ = false;

  // A view appears as it loads, a frame before the format could hide it.
  if (!ads.banner().visible) m_bannerAd->Hide();
  m_bannerAd->LoadAd(RequestBuilder(ads.currentBanner() == BannerType::COLLAPSIBLE));
}

Sdk::MobileAds::AdListener AdmobAdsNetwork::BannerListener() {
  // A report may still be on its way when its view goes, and must not be taken for the next view's.
  const auto whileCurrent = [this](auto work) {
    return OnMainThread([view = Ref<MobileAds::BannerView>(*m_bannerAd), work](auto... args) {
      if (view && !view->IsDestroyed()) work(args...);
    });
  };
  const auto relay = [&](AdReport report) {
    return whileCurrent([this, report] { (AdsManager::Instance()->banner().*report)({NetworkName()}); });
  };
  return {.loaded = whileCurrent([this] {
            bannerHasAd_ = true;
            AdsManager::Instance()->banner().OnLoadedEvent({NetworkName()});
          }),
          .impression = relay(&AdFormatBase::OnImpressionEvent),
          .clicked = relay(&AdFormatBase::OnClickEvent),
          .opened = relay(&AdFormatBase::OnShowEvent),
          .closed = relay(&AdFormatBase::OnClosedEvent),
          .loadFailed = whileCurrent([this](const std::string& error) { BannerLoadFailed(error); }),
          .paid = OnMainThread([this](const auto& value) { ReportPaid(AdFormat::BANNER, *m_bannerAd, value); })};
}

void AdmobAdsNetwork::BannerLoadFailed(const std::string& error) {
  // An empty view would pass for a loaded banner, and the format would never try again.
  if (!bannerHasAd_) m_bannerAd->Destroy();
  AdsManager::Instance()->banner().OnLoadFailedEvent({.type = NetworkName(), .error = error});
}

}  // namespace Orvane
