// An ad of the LevelPlay stand-in. A banner pays when it first appears, and a rewarded ad rewards as it is closed.
#pragma once

#include "Sdk/LevelPlay/LocalLevelPlay.h"
#include "Sdk/Overlay/Overlay.h"

namespace Sdk {

class LocalLevelPlayAd : public LevelPlay::Ad {
 public:
  using Kind = LocalLevelPlay::AdKind;

  // Every event of an ad. A test may have one raised, those that this stand-in never raises by itself too, with what
  // the SDK would give.
  enum class Report {
    Loaded,
    LoadFailed,
    Clicked,
    Displayed,
    DisplayFailed,
    Closed,
    Rewarded,
    Expanded,
    Collapsed,
    LeftApplication
  };
  static constexpr const char* kReportedError = "Reported on request";
  static inline const LevelPlay::Reward kReportedReward{"gems", 3};

  LocalLevelPlayAd(LocalLevelPlay& sdk, Kind kind, std::string adUnitId, const LevelPlay::BannerConfig& banner = {})
      : kind(kind), sdk_(sdk), adUnitId_(std::move(adUnitId)), banner_(banner) {}

  const Kind kind;

  void LoadAd() override;
  bool IsAdReady() const override { return ready_; }
  void ShowAd() override { kind == Kind::Banner ? ShowBanner() : ShowFullScreen(); }
  void HideAd() override { overlay_.Close(); }

  // For tests. At once, as a handler of another of its events could.
  void Raise(Report report);

 private:
  void ShowBanner();
  void ShowFullScreen();
  void ReportClose();
  std::string FormatName() const;

  LocalLevelPlay& sdk_;
  std::string adUnitId_;
  LevelPlay::BannerConfig banner_;
  Overlay overlay_;
  bool ready_ = false, bannerPaid_ = false;
};

}  // namespace Sdk
