// Whether the device has a way to the internet. It is read from the routing tables, so no connection is opened.
#pragma once

#include <iosfwd>
#include <optional>

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

namespace Reachability {

NetworkReachability Current();
const char* Name(NetworkReachability reachability);

// What these two tables, in the kernel's text form, amount to.
NetworkReachability FromRoutes(std::istream& ipv4, std::istream& ipv6);

// For tests: answers in the system's place for the rest of the run.
void Simulate(NetworkReachability reachability);

}  // namespace Reachability
