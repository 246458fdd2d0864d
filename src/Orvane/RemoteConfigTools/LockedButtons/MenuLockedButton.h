// Marks a button of the menu that MenuButtonsManager may hide or move. It is known by its object's name.
#pragma once

#include "Engine/Core/Component.h"

namespace Orvane {

class MenuLockedButton : public Component {};

}  // namespace Orvane
