/*
 * Ties the pause manager to the shown and closed events of each listed format.
 */
#include "Orvane/Monetization/PauseWhenFullscreenAdOpen.h"

#include "Orvane/Ads/Core/AdsManager.h"
#include "Orvane/Utility/PauseManager.h"

namespace Orvane {

void PauseWhenFullscreenAdOpen::OnFirstFrame() {
  if (std::ranges::count(platforms, Device::Current().platform) == 0) return;

  for (const AdFormat format : formats) {
    // Skips list entries that name no real format before an ad is looked up for them.
    if (!IsAdFormat(format)) continue;
    auto& ad = AdsManager::Instance()->GetAdFormatBase(format);
    ad.OnShown.Add(*this, PauseManager::Suspend);
    ad.OnClosed.Add(*this, PauseManager::Resume);
  }
}

}  // namespace Orvane
