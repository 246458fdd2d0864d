// An ad of the LevelPlay stand-in. A banner pays when it first appears, and a rewarded ad rewards as it is closed.
#pragma once

#include "Sdk/LevelPlay/LocalLevelPlay.h"
#include "Sdk/Overlay/Overlay.h"

namespace Sdk {

class LocalLevelPlayAd : public LevelPlay::Ad {
 public:
  enum class Kind { Banner, Interstitial, Rewarded };

  LocalLevelPlayAd(LocalLevelPlay& sdk, Kind kind, std::string adUnitId, const LevelPlay::BannerConfig& banner = {})
      : sdk_(sdk), kind_(kind), adUnitId_(std::move(adUnitId)), banner_(banner) {}

  void LoadAd() override;
  bool IsAdReady() const override { return ready_; }
  void ShowAd() override { kind_ == Kind::Banner ? ShowBanner() : ShowFullScreen(); }
  void HideAd() override { overlay_.Close(); }

 private:
  void ShowBanner();
  void ShowFullScreen();
  void ReportClose();
  std::string FormatName() const;

  LocalLevelPlay& sdk_;
  Kind kind_;
  std::string adUnitId_;
  LevelPlay::BannerConfig banner_;
  Overlay overlay_;
  bool ready_ = false, bannerPaid_ = false;
};

}  // namespace Sdk
