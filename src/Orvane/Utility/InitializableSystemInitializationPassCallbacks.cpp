/*
 * Runs one routine for each group, which waits for its services in turn and then raises the
 * callbacks. A service's time-out starts only when its turn comes, so time-outs of 5 and 3 can add
 * up to about 8 seconds.
 */
#include "Orvane/Utility/InitializableSystemInitializationPassCallbacks.h"

#include "Engine/Core/Time.h"

namespace Orvane {

void InitializableSystemInitializationPassCallbacks::OnFirstFrame() {
  for (std::size_t group = 0; group < configs.size(); ++group) Start(WaitForGroup(group));
}

Routine InitializableSystemInitializationPassCallbacks::WaitForGroup(std::size_t group) {
  for (std::size_t i = 0; i < configs[group].systems.size(); ++i) {
    // Looked up again after each wait, since a reference held across one would dangle if configs
    // grew meanwhile.
    const Config& config = configs[group];
    const float timeout = i < config.timeouts.size() ? config.timeouts[i] : kUntilPass;
    // A null service is skipped, but its time-out entry still keeps its place.
    if (config.systems[i]) co_await WaitFor(*config.systems[i], timeout);
  }
  configs[group].callbacks.Raise();
}

Routine InitializableSystemInitializationPassCallbacks::WaitFor(const InitializableSystem& system,
                                                                float timeout) const {
  if (timeout < 0) return system.WaitToPassOrFail(checkSecondsInverval);
  if (timeout > 0) return system.WaitToInitializeOrTimeOut(Time::RealNow(), timeout, checkSecondsInverval);
  return system.WaitToInitialize(checkSecondsInverval);
}

}  // namespace Orvane
