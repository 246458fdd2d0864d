// The stand-in for Mobile Ads. It serves test ads, and nothing leaves the device.
#pragma once

#include <array>

#include "Sdk/MobileAds/CallbackThread.h"
#include "Sdk/MobileAds/MobileAds.h"
#include "Sdk/Step.h"

namespace Sdk {

class LocalBannerView;
class LocalFullScreenAd;

class LocalMobileAds : public MobileAds {
 public:
  // A load that fails has run out of ads. A start that fails never completes, as there is no way to report it.
  static constexpr Step kInitialize{"MobileAds.Initialize"}, kLoad{"MobileAds.Load"}, kShow{"MobileAds.Show"};
  static constexpr const char* kNoFill = "No fill.";

  // What it was last asked, for tests.
  RequestConfiguration configuration;
  std::map<std::string, AdRequest> requestByAdUnit;

  LocalMobileAds();

  std::string Version() const override { return "stand-in"; }
  void SetiOSAppPauseOnBackground(bool) override {}
  void SetRequestConfiguration(const RequestConfiguration& wanted) override { configuration = wanted; }
  void Initialize(std::function<void()> done) override;
  std::shared_ptr<MobileAdsEventExecutor> Executor() override { return thread_->executor; }

  float GetDeviceSafeWidth() const override;
  Vec2 GetAnchoredAdaptiveBannerSize(float width) const override;
  std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId, Vec2 size, AdPosition position) override;
  void Load(FullScreenKind kind, const std::string& adUnitId, const AdRequest& request, LoadCallback done) override;

  // Every report of an ad's listener. A test may have an ad make any of them, those that this stand-in never makes by
  // itself too, as a real ad would: on another thread, with the values below.
  enum class Report { Loaded, LoadFailed, Impression, Clicked, Opened, ShowFailed, Closed, Paid };
  static constexpr const char* kReportedError = "Reported on request.";
  static inline const AdValue kReportedValue{2500, "EUR"};

  // The last banner view and the last ad of each kind that it made, for tests; empty until there is one.
  Ref<LocalBannerView> LastBanner() const { return lastBanner_; }
  Ref<LocalFullScreenAd> LastAd(FullScreenKind kind) const { return lastAds_.at(static_cast<int>(kind)); }

  // For its ads.
  CallbackThread& Thread() const { return *thread_; }
  ResponseInfo NextResponse();
  void ReportImpression(const AdListener& listener, double dollars) const;
  void Deliver(const AdListener& listener, Report report) const;

 private:
  Ref<CallbackThread> thread_;
  Ref<LocalBannerView> lastBanner_;
  std::array<Ref<LocalFullScreenAd>, 4> lastAds_;
  int responses_ = 0;
};

}  // namespace Sdk
