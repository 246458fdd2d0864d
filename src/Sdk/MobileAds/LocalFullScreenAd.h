// A loaded full-screen ad of the Mobile Ads stand-in. The rewarded kinds pay their reward as they are closed.
#pragma once

#include "Sdk/MobileAds/LocalMobileAds.h"
#include "Sdk/Overlay/Overlay.h"

namespace Sdk {

class LocalFullScreenAd : public MobileAds::FullScreenAd {
 public:
  LocalFullScreenAd(LocalMobileAds& sdk, MobileAds::FullScreenKind kind)
      : sdk_(sdk), kind_(kind), response_(sdk.NextResponse()) {}

  void SetListener(MobileAds::AdListener listener) override { listener_ = std::move(listener); }
  MobileAds::ResponseInfo GetResponseInfo() const override { return response_; }
  bool CanShowAd() const override { return !spent_; }
  void Show(std::function<void(MobileAds::Reward)> rewarded) override;

  // One that is on screen stays until it is closed.
  void Destroy() override { spent_ = true; }

  // For tests: makes any report of its listener on request (LocalMobileAds::Report).
  void Raise(LocalMobileAds::Report report) const { sdk_.Deliver(listener_, report); }

 private:
  void Open(std::function<void(MobileAds::Reward)> rewarded);

  LocalMobileAds& sdk_;
  MobileAds::FullScreenKind kind_;
  MobileAds::ResponseInfo response_;
  MobileAds::AdListener listener_;
  Overlay overlay_;
  bool spent_ = false;
};

}  // namespace Sdk
