/*
 * Reads the reachability on the first frame, then polls it if a period is set and raises an event
 * when the value differs from the stored one.
 */
#include "Orvane/Utility/NetworkManager.h"

#include "Engine/Core/Log.h"

namespace Orvane {

void NetworkManager::OnFirstFrame() {
  _lastNetworkReachability = Reachability::Current();
  if (IsNetworkReachable()) {
    Log::Info("[NetworkManager.Start] Network is reachable.");
    OnNetworkConnected.Raise();
  }
  if (checkSecondsFrequency > 0) Start(Poll());
}

Routine NetworkManager::Poll() {
  while (true) {
    co_await Seconds(checkSecondsFrequency);
    CheckNetworkReachability();
  }
}

void NetworkManager::CheckNetworkReachability() {
  const NetworkReachability now = Reachability::Current();
  // Stored before the event is raised, because IsNetworkReachable reads it to choose the event,
  // and handlers may ask too.
  if (std::exchange(_lastNetworkReachability, now) == now) return;
  (IsNetworkReachable() ? OnNetworkConnected : OnNetworkDisconnected).Raise();
  Log::Info("[NetworkManager.CheckNetworkReachability] Changed to: {}", Reachability::Name(now));
}

}  // namespace Orvane
