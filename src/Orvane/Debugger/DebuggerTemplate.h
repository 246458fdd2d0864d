// Builds the log console, its toggle button and the frame counter, in front of everything else.
#pragma once

#include "Orvane/Debugger/Debugger.h"

namespace Orvane {

Debugger& AddDebugger(GameObject& object);

}  // namespace Orvane
