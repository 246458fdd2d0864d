// Makes its object's button reopen the consent form, and hides it from those who are never asked for consent.
#pragma once

#include "Engine/UI/Button.h"

namespace Orvane {

class ModifyConsentButton : public Component {
 private:
  void OnCreate() override { _button = Object().Get<Button>(); }
  void OnFirstFrame() override;
  void EnableIfAllowed();

  Ref<Button> _button;
};

}  // namespace Orvane
