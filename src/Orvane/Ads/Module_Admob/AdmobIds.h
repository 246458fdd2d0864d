// The AdMob ad units of one app.
#pragma once

#include <string>

namespace Orvane {

// One ad unit for each price tier.
struct PhasesAdIds {
  std::string high, medium, normal;

  static PhasesAdIds Always(const std::string& id) { return {id, id, id}; }
};

struct AdmobIds {
  PhasesAdIds banner, interstitial;
  std::string rewarded, rewardedInterstitial, appOpenAd;

  // The network's public test units, which belong to no account.
  static AdmobIds ForTesting() {
    return {.banner = PhasesAdIds::Always("ca-app-pub-3940256099942544/6300978111"),
            .interstitial = PhasesAdIds::Always("ca-app-pub-3940256099942544/1033173712"),
            .rewarded = "ca-app-pub-3940256099942544/5224354917",
            .rewardedInterstitial = "ca-app-pub-3940256099942544/5354046379",
            .appOpenAd = "ca-app-pub-3940256099942544/9257395921"};
  }
};

}  // namespace Orvane
