// What the app asks of the LevelPlay mediation SDK. Reach it with Sdk::Get<LevelPlay>().
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Event.h"
#include "Engine/Core/Math.h"

namespace Sdk {

// Main thread only. Events come on the main thread, never inside the call that asked for them.
class LevelPlay {
 public:
  struct ImpressionData {
    std::optional<double> revenue;  // in US dollars
    std::string precision, adNetwork, instanceId, instanceName, auctionId, placement, adFormat;
  };

  struct AdInfo {
    std::string adUnitId;  // empty when a load has failed
    std::string error;     // empty unless a load or a display has failed
  };

  struct Reward {
    std::string name;
    int amount = 0;
  };

  enum class BannerPosition { Top, Bottom };
  struct BannerConfig {
    Vec2 size{};  // in density-independent points
    BannerPosition position = BannerPosition::Bottom;
    bool displayOnLoad = true;
    bool respectSafeArea = false;
  };

  // Destroying the object destroys the ad, which a handler of its own events may do.
  class Ad : public Referable {
   public:
    using AdEvent = Event<AdInfo>;

    AdEvent onLoaded, onLoadFailed, onClicked;
    AdEvent onDisplayed, onDisplayFailed, onClosed;      // full-screen ads
    Event<AdInfo, Reward> onRewarded;                    // rewarded ads
    AdEvent onExpanded, onCollapsed, onLeftApplication;  // banners

    virtual ~Ad() = default;
    virtual void LoadAd() = 0;
    virtual bool IsAdReady() const = 0;
    virtual void ShowAd() = 0;
    virtual void HideAd() = 0;  // banners
  };

  Event<> onInitSuccess;
  Event<const std::string&> onInitFailed;
  Event<const ImpressionData&> onImpressionDataReady;

  static std::unique_ptr<LevelPlay> Create();
  virtual ~LevelPlay() = default;

  virtual std::string PluginVersion() const = 0;
  virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
  virtual void ValidateIntegration() = 0;
  virtual void Init(const std::string& appId) = 0;
  virtual void SetPauseGame(bool paused) = 0;

  virtual std::unique_ptr<Ad> CreateBanner(const std::string& adUnitId, const BannerConfig& config) = 0;
  virtual std::unique_ptr<Ad> CreateInterstitial(const std::string& adUnitId) = 0;
  virtual std::unique_ptr<Ad> CreateRewarded(const std::string& adUnitId) = 0;
};

}  // namespace Sdk
