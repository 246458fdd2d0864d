/*
 * Opens the exit popup on the back key and quits when its exit button is clicked.
 */
#include "Orvane/Popups/ExitPanel.h"

#include "Engine/Host/Application.h"
#include "Orvane/Popups/PopupManager.h"
#include "Orvane/Utility/PauseManager.h"

namespace Orvane {

void ExitPanel::OnCreate() {
  exitButton->onClick.Add(*this, &ExitPanel::ExitApp);
  for (const auto& button : closeButtons) button->onClick.Add(*_popup, &Popup::Close);
}

void ExitPanel::OnLateFrame() {
  if (PauseManager::BackKeyPressed() && prevFrameWithPopupsClosed) _popup->Open();
  const auto* manager = PopupManager::Instance();
  // Stored after the key test, so the test sees the frame before. Without a manager it stays
  // false, and the key opens nothing.
  prevFrameWithPopupsClosed = manager && manager->openPopupCount() == 0;
}

void ExitPanel::ExitApp() { Application::Quit(); }

}  // namespace Orvane
