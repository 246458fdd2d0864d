// Keeps its object alive across scene loads, from its first frame on.
#pragma once

#include "Engine/Core/Component.h"

class PersistentObject : public Component {
  void OnFirstFrame() override;
};
