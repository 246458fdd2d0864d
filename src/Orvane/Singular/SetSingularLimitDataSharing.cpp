/*
 * Gives Singular the consent manager's GDPR answer once its manager has passed.
 */
#include "Orvane/Singular/SetSingularLimitDataSharing.h"

#include "Orvane/Ads/Core/ConsentManager.h"
#include "Sdk/Providers.h"
#include "Sdk/Singular/Singular.h"

namespace Orvane {
namespace {

void Apply() {
  const bool underGDPR = ConsentManager::Instance()->isUserUnderGDPR();
  auto& singular = Sdk::Get<Sdk::Singular>();
  singular.LimitDataSharing(underGDPR);
  if (underGDPR) singular.TrackingOptIn();
}

}  // namespace

void SetSingularLimitDataSharing::OnFirstFrame() {
  // A pass that came before this frame will not be raised again for us, so it is handled at once.
  if (_singularManager->IsInitialized()) return Apply();
  _singularManager->OnInitializationPass.Add(*this, Apply);
}

}  // namespace Orvane
