// Makes a button open a registered remote popup at once, whatever its conditions say.
#pragma once

#include <string>

#include "Engine/UI/Button.h"
#include "Orvane/RemoteConfigTools/Popups/RemoteConfigPopupsManager.h"

namespace Orvane {

class ButtonForceOpenRemoteConfigPopup : public Component {
 public:
  Ref<Button> _button;
  std::string _popupName;

  void OnClick() const {
    if (auto* manager = RemoteConfigPopupsManager::Instance()) manager->ForceOpenPopupWithId(_popupName);
  }

 private:
  void OnEnable() override { _button->onClick.Add(*this, &ButtonForceOpenRemoteConfigPopup::OnClick); }
  void OnDisable() override {
    if (_button) _button->onClick.Remove(*this);
  }
};

}  // namespace Orvane
