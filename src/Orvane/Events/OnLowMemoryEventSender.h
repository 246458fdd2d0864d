// Reports the system's first low-memory warning to analytics.
#pragma once

#include "Engine/Core/Component.h"

namespace Orvane {

class OnLowMemoryEventSender : public Component {
  void OnFirstFrame() override;
  void OnLowMemory();

  bool m_hasLowMemoryWarning = false;
};

}  // namespace Orvane
