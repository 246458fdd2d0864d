/*
 * Hides the button on the first frame unless the consent form can already be modified, and shows
 * it after an initialization pass if that has allowed it.
 */
#include "Orvane/Ads/Core/ModifyConsentButton.h"

#include "Orvane/Ads/Core/ConsentManager.h"

namespace Orvane {

void ModifyConsentButton::OnFirstFrame() {
  auto& consent = *ConsentManager::Instance();
  if (consent.isConsentFormModificationEnabled()) return EnableIfAllowed();

  Object().SetActive(false);
  consent.OnInitializationPass.Add(*this, &ModifyConsentButton::EnableIfAllowed);
}

void ModifyConsentButton::EnableIfAllowed() {
  auto& consent = *ConsentManager::Instance();
  // One pass is enough: a second would add the click handler again.
  consent.OnInitializationPass.Remove(*this);
  if (!consent.isConsentFormModificationEnabled()) return;

  Object().SetActive(true);
  _button->onClick.Add(consent, &ConsentManager::ShowConsentForm);
}

}  // namespace Orvane
