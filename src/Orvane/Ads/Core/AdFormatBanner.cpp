#include "Orvane/Ads/Core/AdFormatBanner.h"

#include "Orvane/Ads/Core/AdsManager.h"

namespace Orvane {

AdFormatBanner::AdFormatBanner(AdsManager& manager) : AdFormatBase(manager, AdFormat::BANNER) {
  OnLoaded.Add(*this, [this] { visible ? Show() : Hide(); });
  // A banner may count as showing while it still loads, and then nothing would ask for it again.
  OnLoadFailed.Add(*this, [this] { showing = showing && IsLoaded(*adsNetwork); });
}

void AdFormatBanner::Show() {
  if (!adsNetwork->IsSDKInitialized()) return DeferShow();

  const bool wasHidden = showing && !visible;
  visible = true;
  if (!AdFormatBase::Show()) UpdateRequest();
  if (wasHidden) adsNetwork->SystemShowBanner();
}

// The phase is not known before the manager has started, so it is asked again when the wait is over.
void AdFormatBanner::DeferShow() {
  adsNetwork->OnSDKInitialized.Add(deferredShow_.emplace(), [this] {
    if (manager_.CurrentAdPhase() != AdPhase::NO_ADS) Show();
  });
}

void AdFormatBanner::Hide() {
  CancelDeferredShow();
  visible = false;
  adsNetwork->SystemHideBanner();
}

void AdFormatBanner::Destroy(AdsNetwork& network) {
  CancelDeferredShow();
  visible = false;
  network.SystemDestroyBanner();
}

}  // namespace Orvane
