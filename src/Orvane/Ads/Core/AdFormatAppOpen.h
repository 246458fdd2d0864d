// The full-screen ad for a return to the app. One that has waited too long is replaced.
#pragma once

#include "Orvane/Ads/Core/AdFormatBase.h"

namespace Orvane {

class AdFormatAppOpen final : public AdFormatBase {
 public:
  explicit AdFormatAppOpen(AdsManager& manager);

  float APP_OPEN_ADD_MAX_HOURS_LOADED = 4;
  bool autoRefresh = true;

  using AdFormatBase::HasFormat;
  using AdFormatBase::Show;

 private:
  bool HasFormat(const AdsNetwork& network) const override { return network.HasAppOpenFormat(); }
  bool IsLoaded(const AdsNetwork& network) const override { return network.IsAppOpenAdLoaded(); }
  void Show(AdsNetwork& network) override { network.SystemShowAppOpenAd(); }
  void Create(AdsNetwork& network) override { network.SystemCreateAppOpenAd(); }
  void Destroy(AdsNetwork& network) override { network.SystemDestroyAppOpenAd(); }

  Routine Expire();
};

}  // namespace Orvane
