// Keeps the screen awake, and asks for as many frames as it can show.
#pragma once

#include "Engine/Core/Component.h"

class NeverSleepPhone : public Component {
  void OnFirstFrame() override;
};
