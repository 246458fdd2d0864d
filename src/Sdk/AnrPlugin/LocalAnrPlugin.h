// The stand-in for the ANR plugin: a watchdog on the main thread's frames.
#pragma once

#include "Engine/Host/Application.h"
#include "Sdk/AnrPlugin/AnrPlugin.h"
#include "Sdk/AnrPlugin/Watchdog.h"
#include "Sdk/Step.h"

namespace Sdk {

class LocalAnrPlugin : public AnrPlugin {
 public:
  static constexpr Step kStart{"AnrPlugin.Start"};

  // On a virtual clock the frames wait for a script as long as it likes, and that is no stall.
  bool watches = !Application::Settings().virtualClock;
  std::chrono::milliseconds watchdogNap = Watchdog::kNap;  // how often it looks for a frame

  void Start() override;
  void ForceAnr() override;

  Ref<Watchdog> watchdog;  // empty until it has started
};

}  // namespace Sdk
