// The full-screen ad that a player chooses to watch for a reward.
#pragma once

#include "Orvane/Ads/Core/AdFormatBase.h"

namespace Orvane {

// Sends the base's steps to the network's rewarded calls. Besides restoring the HasFormat and Show
// overloads that the private overrides would hide, the using lines make OnRewardEarnedEvent
// public: it is protected in the base, so outside code could not report a reward otherwise.
class AdFormatRewarded final : public AdFormatBase {
 public:
  explicit AdFormatRewarded(AdsManager& manager) : AdFormatBase(manager, AdFormat::REWARDED) {}

  using AdFormatBase::HasFormat;
  using AdFormatBase::OnRewardEarnedEvent;
  using AdFormatBase::Show;

 private:
  bool HasFormat(const AdsNetwork& network) const override { return network.HasRewardedFormat(); }
  bool IsLoaded(const AdsNetwork& network) const override { return network.IsRewardedAdLoaded(); }
  void Show(AdsNetwork& network) override { network.SystemShowRewarded(); }
  void Create(AdsNetwork& network) override { network.SystemCreateRewarded(); }
  void Destroy(AdsNetwork& network) override { network.SystemDestroyRewarded(); }
};

}  // namespace Orvane
