/*
 * Subscribes to the gate on a click and opens it, then raises the button's own event when the gate
 * reports a pass.
 */
#include "Orvane/Parental/AgeVerificationButton.h"

#include "Engine/Core/Log.h"
#include "Orvane/Parental/AgeVerification.h"

namespace Orvane {

void AgeVerificationButton::OnClick() {
  auto* gate = AgeVerification::Instance();
  if (!gate) return Log::Error("[AgeVerificationButton] There is no AgeVerification to ask");
  // Keeps repeated clicks from subscribing twice, which would run the action twice.
  gate->OnOverAge.Remove(*this);
  gate->OnOverAge.Add(*this, &AgeVerificationButton::CallOnClickAfterAgeVerification);
  gate->popup().Open();
}

void AgeVerificationButton::CallOnClickAfterAgeVerification() {
  if (auto* gate = AgeVerification::Instance()) gate->OnOverAge.Remove(*this);
  onClickAfterAgeVerification.Raise();
}

void AgeVerificationButton::OnDestroy() {
  // The gate may outlive this button and must not call it afterwards, or may be gone first, hence
  // the check.
  if (auto* gate = AgeVerification::Instance()) gate->OnOverAge.Remove(*this);
}

}  // namespace Orvane
