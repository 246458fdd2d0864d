// What the app asks of the Mobile Ads SDK (AdMob). Reach it with Sdk::Get<MobileAds>().
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Math.h"
#include "Engine/Core/Ref.h"
#include "Sdk/MobileAds/MobileAdsEventExecutor.h"

namespace Sdk {

// Call it on the main thread. EVERY CALLBACK COMES ON ANOTHER THREAD, and must pass its work to the Executor.
class MobileAds {
 public:
  struct RequestConfiguration {
    std::optional<bool> tagForChildDirectedTreatment, tagForUnderAgeOfConsent;
    std::string maxAdContentRating;
  };

  struct AdRequest {
    std::map<std::string, std::string> extras;
  };

  struct AdValue {
    std::int64_t micros = 0;
    std::string currencyCode;
  };

  struct ResponseInfo {
    std::string responseId, mediationAdapterClassName;
  };

  struct Reward {
    std::string type;
    double amount = 0;
  };

  // Sizes are in density-independent points.
  static constexpr Vec2 kBannerSize{320, 50}, kLeaderboardSize{728, 90};
  enum class AdPosition { Top, Bottom, TopLeft, TopRight, BottomLeft, BottomRight };
  enum class FullScreenKind { Interstitial, Rewarded, RewardedInterstitial, AppOpen };

  // Any of these may be left empty. Only a banner reports its load here; failures bring their message.
  struct AdListener {
    std::function<void()> loaded, impression, clicked, opened, closed;
    std::function<void(std::string)> loadFailed, showFailed;
    std::function<void(AdValue)> paid;
  };

  class Ad : public Referable {
   public:
    virtual ~Ad() = default;
    virtual void SetListener(AdListener listener) = 0;
    virtual ResponseInfo GetResponseInfo() const = 0;
    virtual void Destroy() = 0;
  };

  // It appears as soon as it has loaded, unless it is hidden.
  class BannerView : public Ad {
   public:
    virtual void LoadAd(const AdRequest& request) = 0;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    virtual bool IsDestroyed() const = 0;
  };

  // It can be shown once.
  class FullScreenAd : public Ad {
   public:
    virtual bool CanShowAd() const = 0;
    virtual void Show(std::function<void(Reward)> rewarded) = 0;
  };

  // Brings either an ad or a message.
  using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd> ad, std::string error)>;

  static std::unique_ptr<MobileAds> Create();
  virtual ~MobileAds() = default;

  virtual std::string Version() const = 0;
  virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
  virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
  virtual void Initialize(std::function<void()> done) = 0;
  virtual std::shared_ptr<MobileAdsEventExecutor> Executor() = 0;

  virtual float GetDeviceSafeWidth() const = 0;
  virtual Vec2 GetAnchoredAdaptiveBannerSize(float width) const = 0;
  virtual std::unique_ptr<BannerView> CreateBannerView(const std::string& adUnitId, Vec2 size, AdPosition position) = 0;
  virtual void Load(FullScreenKind kind, const std::string& adUnitId, const AdRequest& request, LoadCallback done) = 0;
};

}  // namespace Sdk
