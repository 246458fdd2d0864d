// Hands each finger to the frontmost PointerTarget under it.
#pragma once

#include "Engine/UI/PointerTarget.h"

namespace Pointers {

// The frontmost target at that point of the screen, or null.
PointerTarget* TargetAt(Vec2 screenPoint);

// While disabled, only targets that are `alwaysLive` get new fingers or clicks.
bool Enabled();
void SetEnabled(bool enabled);

// For the Runtime.
void Dispatch();

}  // namespace Pointers
