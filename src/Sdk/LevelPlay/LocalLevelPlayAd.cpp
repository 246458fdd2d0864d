/*
 * Plays the life of one test ad: LoadAd() sets ready_, showing depends on it, and the outcome of
 * each Step decides what is raised. A banner opens its overlay at once and stays ready, while a
 * full-screen ad uses up its load with each attempt to show. Since a handler may destroy the ad,
 * its own events are raised last or behind a Ref.
 */
#include "Sdk/LevelPlay/LocalLevelPlayAd.h"

#include "Sdk/Overlay/TestAds.h"

namespace Sdk {

void LocalLevelPlayAd::LoadAd() {
  LocalLevelPlay::kLoad.Run(*this, [this](bool succeeded) {
    ready_ = succeeded;
    if (!succeeded) return onLoadFailed.Raise({.error = "No fill"});
    // The banner opens before onLoaded, as nothing here may touch the ad after that event.
    if (kind == Kind::Banner && banner_.displayOnLoad) ShowBanner();
    onLoaded.Raise({adUnitId_});
  });
}

void LocalLevelPlayAd::ShowBanner() {
  if (!ready_ || overlay_.IsOpen()) return;
  TestAds::OpenBanner(overlay_, "LevelPlay banner", banner_.size, banner_.position == LevelPlay::BannerPosition::Top);
  // Set whatever the step's outcome, so a banner that is hidden and shown again reports no second
  // impression.
  if (std::exchange(bannerPaid_, true)) return;

  LocalLevelPlay::kShow.Run(*this, [this](bool succeeded) {
    if (succeeded) sdk_.ReportImpression(adUnitId_, FormatName(), TestAds::kBannerPrice);
  });
}

void LocalLevelPlayAd::ShowFullScreen() {
  // Taken before the step runs, so a second ShowAd() without a new load ends in onDisplayFailed.
  const bool wasReady = std::exchange(ready_, false);
  LocalLevelPlay::kShow.Run(*this, [this, wasReady](bool succeeded) {
    if (!succeeded || !wasReady) return onDisplayFailed.Raise({adUnitId_, "The ad could not be displayed"});

    TestAds::OpenFullScreen(overlay_, "LevelPlay " + FormatName(), [this] { ReportClose(); });
    sdk_.ReportImpression(adUnitId_, FormatName(), TestAds::kFullScreenPrice);
    onDisplayed.Raise({adUnitId_});
  });
}

void LocalLevelPlayAd::ReportClose() {
  // If the reward's handler destroys the ad, this turns empty and onClosed is skipped.
  const Ref<LocalLevelPlayAd> alive = this;
  if (kind == Kind::Rewarded) onRewarded.Raise({adUnitId_}, {"coins", 10});
  if (alive) onClosed.Raise({adUnitId_});
}

void LocalLevelPlayAd::Raise(Report report) {
  const LevelPlay::AdInfo info{adUnitId_};
  switch (report) {
    case Report::Loaded: return onLoaded.Raise(info);
    case Report::LoadFailed: return onLoadFailed.Raise({.error = kReportedError});
    case Report::Clicked: return onClicked.Raise(info);
    case Report::Displayed: return onDisplayed.Raise(info);
    case Report::DisplayFailed: return onDisplayFailed.Raise({adUnitId_, kReportedError});
    case Report::Closed: return onClosed.Raise(info);
    case Report::Rewarded: return onRewarded.Raise(info, kReportedReward);
    case Report::Expanded: return onExpanded.Raise(info);
    case Report::Collapsed: return onCollapsed.Raise(info);
    case Report::LeftApplication: return onLeftApplication.Raise(info);
  }
}

std::string LocalLevelPlayAd::FormatName() const {
  return std::array{"banner", "interstitial", "rewarded"}.at(static_cast<int>(kind));
}

}  // namespace Sdk
