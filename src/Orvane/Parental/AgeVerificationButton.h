// Puts the birth-year gate in front of a button: its action runs only once the gate has been passed.
#pragma once

#include "Engine/UI/Button.h"

namespace Orvane {

class AgeVerificationButton : public Component {
 public:
  Ref<Button> button;
  Event<> onClickAfterAgeVerification;

  void OnClick();
  void CallOnClickAfterAgeVerification();

 private:
  void OnFirstFrame() override { button->onClick.Add(*this, &AgeVerificationButton::OnClick); }
  void OnDestroy() override;
};

}  // namespace Orvane
