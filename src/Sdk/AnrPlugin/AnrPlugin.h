// What the app asks of the plugin that watches for ANRs, the stalls in which the app does not respond. Reach it with
// Sdk::Get<AnrPlugin>().
#pragma once

#include <memory>
#include <string>

#include "Engine/Core/Event.h"

namespace Sdk {

// Main thread only. So are its events, and a stall is therefore heard of once it is over.
class AnrPlugin {
 public:
  Event<const std::string&> onAnrDetected, onDebug;

  static std::unique_ptr<AnrPlugin> Create();
  virtual ~AnrPlugin() = default;

  // Starting again does no harm.
  virtual void Start() = 0;

  // A test aid: stalls the main thread until the plugin has noticed.
  virtual void ForceAnr() = 0;
};

}  // namespace Sdk
