// Asks whether to leave the app when the back key is pressed with no popup open.
#pragma once

#include <vector>

#include "Engine/UI/Button.h"
#include "Orvane/Popups/Popup.h"

namespace Orvane {

class ExitPanel : public Component {
 public:
  Ref<Popup> _popup;
  Ref<Button> exitButton;
  std::vector<Ref<Button>> closeButtons;

  void ExitApp();

 private:
  void OnCreate() override;
  // Late, so that the PopupManager has seen the key already and does not close what this has just opened.
  void OnLateFrame() override;

  // The last frame's state counts, or the press that closes the last popup would also open this one.
  bool prevFrameWithPopupsClosed = false;
};

}  // namespace Orvane
