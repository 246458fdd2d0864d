// Builds the popup manager with its background, and the empty frame of a popup that springs open and shut.
#pragma once

#include "Orvane/Popups/PopupManager.h"

namespace Orvane {

// The background is a veil of that colour.
PopupManager& AddPopupManager(GameObject& object, Color veil);

struct PopupFrame {
  Popup& popup;        // on an object that stays active, so the window's scripts belong there too
  GameObject& window;  // to be filled; active only while it shows, and a tap on it does not close it
};

// The parent must not move, turn or scale.
PopupFrame AddPopup(GameObject& parent, std::string name, const Place& window);

}  // namespace Orvane
