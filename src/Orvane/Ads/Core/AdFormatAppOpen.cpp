#include "Orvane/Ads/Core/AdFormatAppOpen.h"

#include "Orvane/Ads/Core/AdsManager.h"

namespace Orvane {

AdFormatAppOpen::AdFormatAppOpen(AdsManager& manager) : AdFormatBase(manager, AdFormat::APP_OPEN) {
  OnLoaded.Add(*this, [this] {
    if (autoRefresh) manager_.Start(Expire());
  });
}

Routine AdFormatAppOpen::Expire() {
  constexpr double kSecondsPerHour = 3600;
  if (!IsLoaded(*adsNetwork)) co_return;

  co_await RealSeconds(APP_OPEN_ADD_MAX_HOURS_LOADED * kSecondsPerHour);
  // An ad that is dropped while on screen would never report its close, and the game would stay suspended.
  if (showing) co_return;
  Free();
  UpdateRequest();
}

}  // namespace Orvane
