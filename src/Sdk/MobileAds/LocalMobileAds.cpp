/*
 * Makes test banners and full-screen ads on the device. Initialize and Load run a Step owned by
 * the callback thread's object, and their results go out through thread_->Call, as do the
 * listeners' reports. The ads hold a reference to this object and come back to it for the thread,
 * response ids and impressions, so it must outlive them.
 */
#include "Sdk/MobileAds/LocalMobileAds.h"

#include <fmt/format.h>

#include "Engine/Core/Scenes.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Host/Device.h"
#include "Sdk/MobileAds/LocalBannerView.h"
#include "Sdk/MobileAds/LocalFullScreenAd.h"

namespace Sdk {

LocalMobileAds::LocalMobileAds() : thread_(Scenes::Root().AddChild("MobileAds").Add<CallbackThread>()) {
  thread_->Object().KeepAcrossScenes();
}

void LocalMobileAds::Initialize(std::function<void()> done) {
  kInitialize.Run(*thread_, [this, done](bool succeeded) {
    if (succeeded) thread_->Call(done);
  });
}

float LocalMobileAds::GetDeviceSafeWidth() const {
  return Screen::SafeArea().Size().x / Device::Current().PixelsPerPoint();
}

Vec2 LocalMobileAds::GetAnchoredAdaptiveBannerSize(float width) const {
  // Keeps the 320 by 50 shape between a floor of 50 and a ceiling of 90: a width of 360 gives
  // 56.25, and from 576 upwards the height stays at 90.
  return {width, std::clamp(width * kBannerSize.y / kBannerSize.x, kBannerSize.y, kLeaderboardSize.y)};
}

std::unique_ptr<MobileAds::BannerView> LocalMobileAds::CreateBannerView(const std::string& adUnitId, Vec2 size,
                                                                        AdPosition position) {
  const bool atTop = position == AdPosition::Top || position == AdPosition::TopLeft || position == AdPosition::TopRight;
  auto view = std::make_unique<LocalBannerView>(*this, adUnitId, size, atTop);
  // Only a handle: the caller owns the view.
  lastBanner_ = *view;
  return view;
}

void LocalMobileAds::Load(FullScreenKind kind, const std::string& adUnitId, const AdRequest& request,
                          LoadCallback done) {
  // Noted before the step runs, so a test can read the request even when the load fails or hangs.
  // A later load of the same unit replaces it.
  requestByAdUnit[adUnitId] = request;
  kLoad.Run(*thread_, [this, kind, done](bool succeeded) {
    if (!succeeded) return thread_->Call(done, nullptr, kNoFill);
    const auto ad = std::make_shared<LocalFullScreenAd>(*this, kind);
    lastAds_.at(static_cast<int>(kind)) = *ad;
    thread_->Call(done, ad, "");
  });
}

MobileAds::ResponseInfo LocalMobileAds::NextResponse() {
  // Counted up first, so the first id is test-response-1.
  return {fmt::format("test-response-{}", ++responses_), "LocalMobileAds"};
}

void LocalMobileAds::ReportImpression(const AdListener& listener, double dollars) const {
  thread_->Call(listener.impression);
  // Dollars become millionths: 0.0015 is reported as 1500. Rounding keeps a product that lands a
  // hair below from losing a unit.
  thread_->Call(listener.paid, AdValue{std::llround(dollars * 1e6), "USD"});
}

void LocalMobileAds::Deliver(const AdListener& listener, Report report) const {
  switch (report) {
    case Report::Loaded: return thread_->Call(listener.loaded);
    case Report::LoadFailed: return thread_->Call(listener.loadFailed, kReportedError);
    case Report::Impression: return thread_->Call(listener.impression);
    case Report::Clicked: return thread_->Call(listener.clicked);
    case Report::Opened: return thread_->Call(listener.opened);
    case Report::ShowFailed: return thread_->Call(listener.showFailed, kReportedError);
    case Report::Closed: return thread_->Call(listener.closed);
    case Report::Paid: return thread_->Call(listener.paid, kReportedValue);
  }
}

}  // namespace Sdk
