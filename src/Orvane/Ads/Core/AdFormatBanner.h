// The banner, which the game may want on screen before its network is up or its ad has loaded.
#pragma once

#include <optional>

#include "Orvane/Ads/Core/AdFormatBase.h"

namespace Orvane {

class AdFormatBanner final : public AdFormatBase {
 public:
  explicit AdFormatBanner(AdsManager& manager);

  bool visible = false;  // the game wants the banner on screen

  using AdFormatBase::HasFormat;

  // Shows the banner as soon as there is one.
  void Show();
  void Hide();

  // Forgets a show that is waiting for the network to come up.
  void CancelDeferredShow() { deferredShow_.reset(); }

 private:
  // Owns the subscription to the network, which therefore ends with it.
  struct DeferredShow : Referable {};

  bool HasFormat(const AdsNetwork& network) const override { return network.HasBannerFormat(); }
  bool IsLoaded(const AdsNetwork& network) const override { return network.IsBannerAdLoaded(); }
  void Show(AdsNetwork& network) override { network.SystemShowBanner(); }
  void Create(AdsNetwork& network) override { network.SystemCreateBanner(); }
  void Destroy(AdsNetwork& network) override;

  void DeferShow();

  std::optional<DeferredShow> deferredShow_;
};

}  // namespace Orvane
