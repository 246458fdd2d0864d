// The interstitial that pays a reward.
#pragma once

#include "Orvane/Ads/Core/AdFormatBase.h"

namespace Orvane {

// Sends the base's steps to the network's rewarded interstitial calls, which are separate from
// those for plain rewarded ads. Reward reports come in through OnRewardEarnedEvent, made public by
// its using line; the other two keep the base's public HasFormat() and Show() from being hidden by
// the overrides.
class AdFormatRewardedInterstitial final : public AdFormatBase {
 public:
  explicit AdFormatRewardedInterstitial(AdsManager& manager) : AdFormatBase(manager, AdFormat::REWARDED_INTERSTITIAL) {}

  using AdFormatBase::HasFormat;
  using AdFormatBase::OnRewardEarnedEvent;
  using AdFormatBase::Show;

 private:
  bool HasFormat(const AdsNetwork& network) const override { return network.HasRewardedInterstitialFormat(); }
  bool IsLoaded(const AdsNetwork& network) const override { return network.IsRewardedInterstitialAdLoaded(); }
  void Show(AdsNetwork& network) override { network.SystemShowRewardedInterstitial(); }
  void Create(AdsNetwork& network) override { network.SystemCreateRewardedInterstitial(); }
  void Destroy(AdsNetwork& network) override { network.SystemDestroyRewardedInterstitial(); }
};

}  // namespace Orvane
