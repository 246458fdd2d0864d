/*
 * Runs one test banner, which opens once a response has loaded and it is neither hidden nor
 * destroyed; listener calls go out through the SDK's callback thread.
 */
#include "Sdk/MobileAds/LocalBannerView.h"

#include "Sdk/Overlay/TestAds.h"

namespace Sdk {

void LocalBannerView::LoadAd(const MobileAds::AdRequest& request) {
  sdk_.requestByAdUnit[adUnitId_] = request;
  LocalMobileAds::kLoad.Run(*this, [this](bool succeeded) {
    // Destroy() may come while the load is under way, and then neither callback is made.
    if (destroyed_) return;
    if (!succeeded) return sdk_.Thread().Call(listener_.loadFailed, LocalMobileAds::kNoFill);

    response_ = sdk_.NextResponse();
    sdk_.Thread().Call(listener_.loaded);
    if (!hidden_) Show();
  });
}

void LocalBannerView::Show() {
  hidden_ = false;
  if (!response_ || destroyed_ || overlay_.IsOpen()) return;

  TestAds::OpenBanner(overlay_, "AdMob banner", size_, atTop_);
  // Hiding and showing again does not pay twice.
  if (!std::exchange(paid_, true)) sdk_.ReportImpression(listener_, TestAds::kBannerPrice);
}

void LocalBannerView::Hide() {
  hidden_ = true;
  overlay_.Close();
}

void LocalBannerView::Destroy() {
  destroyed_ = true;
  overlay_.Close();
}

}  // namespace Sdk
