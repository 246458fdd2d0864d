// Orders the start-up: waits for groups of services, and raises each group's callbacks when its waits are over.
#pragma once

#include <vector>

#include "Orvane/Utility/InitializableSystem.h"

namespace Orvane {

class InitializableSystemInitializationPassCallbacks : public Component {
 public:
  // Entries of `timeouts`. A positive one waits for a pass, but no longer than that many real seconds.
  static constexpr float kUntilPassOrFail = -1, kUntilPass = 0;

  struct Config {
    std::vector<Ref<InitializableSystem>> systems;  // waited for one after another
    std::vector<float> timeouts;                    // one for each system; a missing one is kUntilPass
    Event<> callbacks;                              // raised once, whatever the outcome
  };

  std::vector<Config> configs;  // they wait side by side
  float checkSecondsInverval = 1;

 private:
  void OnFirstFrame() override;
  Routine WaitForGroup(std::size_t group);
  Routine WaitFor(const InitializableSystem& system, float timeout) const;
};

}  // namespace Orvane
