// Replaces the engine's own feel for fingers, for as long as its object is active.
#pragma once

#include "Engine/Core/Component.h"

class EventSystem : public Component {
 public:
  int pixelDragThreshold = 15;  // how far a finger moves before it drags, in the window's pixels
};
