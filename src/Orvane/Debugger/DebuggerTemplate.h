// Builds the log console, its toggle button and the frame counter, in front of everything else.
#pragma once

#include "Orvane/Debugger/Debugger.h"

namespace Orvane {

Debugger& AddDebugger(GameObject& object);

// A plain button, named "Console" and its text. It answers even while the app is suspended, when logs matter most.
Button& AddConsoleKey(GameObject& parent, const std::string& text, const Place& place, Color color);

}  // namespace Orvane
