/*
 * Rates each default route by its interface's name and takes the best rating found in the IPv4 and
 * IPv6 tables, unless a simulated answer has been set for the run, which comes first.
 */
#include "Engine/Net/Reachability.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>
#include <vector>

#include "Engine/Core/PerRun.h"

namespace Reachability {
namespace {

using enum NetworkReachability;

struct State {
  std::optional<NetworkReachability> simulated;
};

struct Columns {
  std::size_t interface, mask;
};
constexpr Columns kIpv4Columns{.interface = 0, .mask = 7}, kIpv6Columns{.interface = 9, .mask = 1};

NetworkReachability Through(const std::string& interface) {
  // The loopback interface leads nowhere outside, yet the IPv6 table may list a default route on
  // it.
  if (interface == "lo") return NotReachable;
  const bool modem = interface.starts_with("ww") || interface.starts_with("rmnet");
  return modem ? ReachableViaCarrierDataNetwork : ReachableViaLocalAreaNetwork;
}

// A default route is one whose mask is all zeros.
NetworkReachability BestDefaultRoute(std::istream& table, Columns columns) {
  NetworkReachability best = NotReachable;
  for (std::string line; std::getline(table, line);) {
    std::istringstream row(line);
    const std::vector<std::string> cells(std::istream_iterator<std::string>(row), {});
    // A row needs at least 8 cells in the IPv4 table and 10 in the IPv6 one. Shorter rows, blank
    // ones included, are passed over.
    if (cells.size() <= std::max(columns.interface, columns.mask)) continue;
    // This drops the IPv4 heading row too, as its cell reads "Mask".
    if (cells[columns.mask].find_first_not_of('0') != std::string::npos) continue;
    // Relies on the enumerators standing from worst to best: with routes through both rmnet0 and
    // wlan0, the local network wins.
    best = std::max(best, Through(cells[columns.interface]));
  }
  return best;
}

}  // namespace

NetworkReachability FromRoutes(std::istream& ipv4, std::istream& ipv6) {
  return std::max(BestDefaultRoute(ipv4, kIpv4Columns), BestDefaultRoute(ipv6, kIpv6Columns));
}

NetworkReachability Current() {
  if (const auto simulated = PerRun<State>().simulated) return *simulated;
  // A table that cannot be opened yields no lines, and so counts as NotReachable.
  std::ifstream ipv4("/proc/net/route"), ipv6("/proc/net/ipv6_route");
  return FromRoutes(ipv4, ipv6);
}

const char* Name(NetworkReachability reachability) {
  constexpr std::array kNames{"NotReachable", "ReachableViaCarrierDataNetwork", "ReachableViaLocalAreaNetwork"};
  return kNames[static_cast<int>(reachability)];
}

void Simulate(NetworkReachability reachability) { PerRun<State>().simulated = reachability; }

}  // namespace Reachability
