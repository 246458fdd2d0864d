// The banner of the Mobile Ads stand-in. It pays once, when it first appears.
#pragma once

#include "Sdk/MobileAds/LocalMobileAds.h"
#include "Sdk/Overlay/Overlay.h"

namespace Sdk {

class LocalBannerView : public MobileAds::BannerView {
 public:
  LocalBannerView(LocalMobileAds& sdk, std::string adUnitId, Vec2 size, bool atTop)
      : sdk_(sdk), adUnitId_(std::move(adUnitId)), size_(size), atTop_(atTop) {}

  void SetListener(MobileAds::AdListener listener) override { listener_ = std::move(listener); }
  MobileAds::ResponseInfo GetResponseInfo() const override { return response_.value_or(MobileAds::ResponseInfo{}); }
  void LoadAd(const MobileAds::AdRequest& request) override;
  void Show() override;
  void Hide() override;
  void Destroy() override;
  bool IsDestroyed() const override { return destroyed_; }

  // For tests: makes any report of its listener on request (LocalMobileAds::Report).
  void Raise(LocalMobileAds::Report report) const { sdk_.Deliver(listener_, report); }

 private:
  LocalMobileAds& sdk_;
  std::string adUnitId_;
  Vec2 size_;
  bool atTop_;
  MobileAds::AdListener listener_;
  std::optional<MobileAds::ResponseInfo> response_;  // set once it has loaded
  Overlay overlay_;
  bool hidden_ = false, paid_ = false, destroyed_ = false;
};

}  // namespace Sdk
