/*
 * Opens and closes a popup through the manager's stack and queue. _isOpen tells what was last
 * asked for, while _closing marks a popup that was closed but is still in the stack under another.
 */
#include "Orvane/Popups/Popup.h"

#include "Engine/Core/Log.h"
#include "Orvane/Popups/PopupManager.h"

namespace Orvane {

void Popup::Open() {
  if (_isOpen) return;
  auto* manager = PopupManager::Instance();
  if (!manager) return Log::Error("[Popup.Open] There is no PopupManager to show {}", Object().name);

  Log::Info("[Popup.Open] name = {}", Object().name);
  _isOpen = true;
  if (std::exchange(_closing, false)) return;  // it has not left the stack yet, and now stays

  if (manager->Push(*this)) {
    EndOpenActions();
  } else {
    // Not shown now: it counts as open only if the manager has queued it.
    _isOpen = manager->IsWaiting(*this);
  }
}

void Popup::Close() {
  if (!std::exchange(_isOpen, false)) return;
  Log::Info("[Popup.Close] name = {}", Object().name);

  auto* manager = PopupManager::Instance();
  // A popup still in the queue was never shown, so it leaves without animation or OnClose.
  if (manager && manager->RemoveFromQueue(*this)) return;
  if (!manager || manager->Pop(*this)) return EndCloseActions();

  _closing = true;
  Log::Warning("[Popup] WARNING: trying to close but not in top of the popup stack");
}

bool Popup::IsOnTop() const { return PopupManager::Instance() && PopupManager::Instance()->IsOnTop(*this); }

void Popup::EndOpenActions() {
  OpenAnimation();
  OnOpen.Raise();
}

void Popup::EndCloseActions() {
  // Left set, this would make the next Open return early without pushing the popup.
  _closing = false;
  CloseAnimation();
  OnClose.Raise();
}

}  // namespace Orvane
