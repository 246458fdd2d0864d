/*
 * Starts a consent form that was held back, raising the permission flag first so that the network
 * finds it set when called.
 */
#include "Orvane/Ads/Core/ConsentManager.h"

#include "Engine/Core/Log.h"

namespace Orvane {

void ConsentManager::ManualConsentFormToInitialize() {
  Log::Info("[ConsentManager] Manual Consent Initialization");
  m_allowToShowConsentForm = true;
  m_adsNetwork->ManualConsentFormToInitialize();
}

}  // namespace Orvane
