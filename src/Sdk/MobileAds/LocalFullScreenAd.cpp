/*
 * Shows a loaded ad at most once and sends its reports through the SDK's callback thread. Show
 * marks the ad spent and runs the show step, whose answer leads either to Open or to showFailed.
 */
#include "Sdk/MobileAds/LocalFullScreenAd.h"

#include "Sdk/Overlay/TestAds.h"

namespace Sdk {

void LocalFullScreenAd::Show(std::function<void(MobileAds::Reward)> rewarded) {
  // Marked before the step answers, so a second Show in the same frame already ends in showFailed.
  const bool wasSpent = std::exchange(spent_, true);
  LocalMobileAds::kShow.Run(*this, [this, wasSpent, rewarded](bool succeeded) {
    if (succeeded && !wasSpent) return Open(rewarded);
    sdk_.Thread().Call(listener_.showFailed, "The ad could not be shown.");
  });
}

void LocalFullScreenAd::Open(std::function<void(MobileAds::Reward)> rewarded) {
  constexpr std::array kCaptions{"AdMob interstitial", "AdMob rewarded ad", "AdMob rewarded interstitial",
                                 "AdMob app-open ad"};
  TestAds::OpenFullScreen(overlay_, kCaptions.at(static_cast<int>(kind_)), [this, rewarded] {
    sdk_.Thread().Call(rewarded, MobileAds::Reward{"coins", 10});
    sdk_.Thread().Call(listener_.closed);
  });
  sdk_.Thread().Call(listener_.opened);
  sdk_.ReportImpression(listener_, TestAds::kFullScreenPrice);
}

}  // namespace Sdk
