/*
 * Makes the test ads and raises the SDK-wide events. The Create methods all pass through Made(),
 * which notes the ad for LastAd(). Ads hold a reference to this object and call back through
 * ReportImpression(), so it must outlive them.
 */
#include "Sdk/LevelPlay/LocalLevelPlay.h"

#include <fmt/format.h>

#include "Sdk/LevelPlay/LocalLevelPlayAd.h"

namespace Sdk {

void LocalLevelPlay::Init(const std::string&) {
  kInit.Run(*this, [this](bool succeeded) { succeeded ? onInitSuccess.Raise() : onInitFailed.Raise("No connection"); });
}

std::unique_ptr<LevelPlay::Ad> LocalLevelPlay::CreateBanner(const std::string& adUnitId, const BannerConfig& config) {
  return Made(std::make_unique<LocalLevelPlayAd>(*this, AdKind::Banner, adUnitId, config));
}

std::unique_ptr<LevelPlay::Ad> LocalLevelPlay::CreateInterstitial(const std::string& adUnitId) {
  return Made(std::make_unique<LocalLevelPlayAd>(*this, AdKind::Interstitial, adUnitId));
}

std::unique_ptr<LevelPlay::Ad> LocalLevelPlay::CreateRewarded(const std::string& adUnitId) {
  return Made(std::make_unique<LocalLevelPlayAd>(*this, AdKind::Rewarded, adUnitId));
}

std::unique_ptr<LevelPlay::Ad> LocalLevelPlay::Made(std::unique_ptr<LocalLevelPlayAd> ad) {
  // The caller owns the ad and the array merely refers to it. The slot is the enum's value, so a
  // Rewarded ad goes to slot 2.
  lastAds_.at(static_cast<int>(ad->kind)) = *ad;
  return ad;
}

void LocalLevelPlay::ReportImpression(const std::string& adUnitId, const std::string& adFormat, double dollars) {
  // The counter goes up before it is read, so the first id is test-auction-1, and banners and
  // full-screen ads share one sequence.
  onImpressionDataReady.Raise({.revenue = dollars,
                               .precision = "BID",
                               .adNetwork = "LocalLevelPlay",
                               .instanceId = adUnitId,
                               .instanceName = "Test ad",
                               .auctionId = fmt::format("test-auction-{}", ++auctions_),
                               .adFormat = adFormat});
}

}  // namespace Sdk
