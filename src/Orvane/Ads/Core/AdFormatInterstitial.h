// The full-screen ad between two screens of the game.
#pragma once

#include "Orvane/Ads/Core/AdFormatBase.h"

namespace Orvane {

// Ties the base's steps to the network's interstitial calls, so HasFormat() in the base ends in
// the private override here. Declaring HasFormat and Show in this class would hide the base's
// versions without arguments, so the using lines bring those back.
class AdFormatInterstitial final : public AdFormatBase {
 public:
  explicit AdFormatInterstitial(AdsManager& manager) : AdFormatBase(manager, AdFormat::INTERSTITIAL) {}

  using AdFormatBase::HasFormat;
  using AdFormatBase::Show;

 private:
  bool HasFormat(const AdsNetwork& network) const override { return network.HasInterstitialFormat(); }
  bool IsLoaded(const AdsNetwork& network) const override { return network.IsInterstitialAdLoaded(); }
  void Show(AdsNetwork& network) override { network.SystemShowInterstitial(); }
  void Create(AdsNetwork& network) override { network.SystemCreateInterstitial(); }
  void Destroy(AdsNetwork& network) override { network.SystemDestroyInterstitial(); }
};

}  // namespace Orvane
