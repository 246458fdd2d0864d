// The stand-in for LevelPlay. It serves test ads, and nothing leaves the device.
#pragma once

#include <array>
#include <map>

#include "Sdk/LevelPlay/LevelPlay.h"
#include "Sdk/Step.h"

namespace Sdk {

class LocalLevelPlayAd;

class LocalLevelPlay : public LevelPlay, public Referable {
 public:
  // A load that fails has run out of ads.
  static constexpr Step kInit{"LevelPlay.Init"}, kLoad{"LevelPlay.Load"}, kShow{"LevelPlay.Show"};

  // What it was told, for tests.
  std::map<std::string, std::string> metaData;
  bool gamePaused = false;

  std::string PluginVersion() const override { return "stand-in"; }
  void SetMetaData(const std::string& key, const std::string& value) override { metaData[key] = value; }
  void ValidateIntegration() override {}
  void Init(const std::string& appId) override;
  void SetPauseGame(bool paused) override { gamePaused = paused; }

  std::unique_ptr<Ad> CreateBanner(const std::string& adUnitId, const BannerConfig& config) override;
  std::unique_ptr<Ad> CreateInterstitial(const std::string& adUnitId) override;
  std::unique_ptr<Ad> CreateRewarded(const std::string& adUnitId) override;

  // The last ad of each kind that it made, for tests; empty until there is one.
  enum class AdKind { Banner, Interstitial, Rewarded };
  Ref<LocalLevelPlayAd> LastAd(AdKind kind) const { return lastAds_.at(static_cast<int>(kind)); }

  // For its ads.
  void ReportImpression(const std::string& adUnitId, const std::string& adFormat, double dollars);

 private:
  std::unique_ptr<Ad> Made(std::unique_ptr<LocalLevelPlayAd> ad);

  std::array<Ref<LocalLevelPlayAd>, 3> lastAds_;
  int auctions_ = 0;
};

}  // namespace Sdk
