// Watches whether the device can reach the internet, and reports each change.
#pragma once

#include "Engine/Core/Event.h"
#include "Engine/Net/Reachability.h"
#include "Orvane/Utility/Singleton.h"

namespace Orvane {

class NetworkManager : public Singleton<NetworkManager> {
 public:
  float checkSecondsFrequency = 0;  // game time between two looks; 0 or less: only one, on the first frame
  Event<> OnNetworkConnected;       // also at the start, and on a switch from one kind of network to the other
  Event<> OnNetworkDisconnected;    // not at the start

  NetworkReachability lastNetworkReachability() const { return _lastNetworkReachability; }
  bool IsNetworkReachable() const { return _lastNetworkReachability != NetworkReachability::NotReachable; }

 private:
  void OnFirstFrame() override;
  Routine Poll();
  void CheckNetworkReachability();

  NetworkReachability _lastNetworkReachability = NetworkReachability::NotReachable;
};

}  // namespace Orvane
