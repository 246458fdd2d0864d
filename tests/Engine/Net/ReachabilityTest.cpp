/*
 * Feeds made-up kernel route tables, one IPv4 and one IPv6, to the parser and checks which kind of
 * network it names.
 */
#include "Engine/Net/Reachability.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

NetworkReachability Of(const std::string& ipv4Rows, const std::string& ipv6Rows) {
  std::istringstream ipv4("Iface Destination Gateway Flags RefCnt Use Metric Mask MTU Window IRTT\n" + ipv4Rows);
  // This default route over lo stands in each case, so the NotReachable result below also shows
  // that it counts for nothing.
  std::istringstream ipv6("0 00 0 00 0 ffffffff 00000001 00000000 00200200 lo\n" + ipv6Rows);
  return Reachability::FromRoutes(ipv4, ipv6);
}

TEST(ReachabilityTest, FollowsTheBestDefaultRoute) {
  using enum NetworkReachability;
  const std::string modem = "wwan0 00000000 0100000A 0003 0 0 700 00000000 0 0 0\n";
  EXPECT_EQ(Of("eth0 0001A8C0 00000000 0001 0 0 0 00FFFFFF 0 0 0\n", ""), NotReachable);
  EXPECT_EQ(Of(modem, ""), ReachableViaCarrierDataNetwork);
  // The IPv6 metric is hexadecimal, 0x400 or 1024, and the modem's is decimal 700, yet the local
  // network is expected.
  EXPECT_EQ(Of(modem, "0 00 0 00 fe80 00000400 00000001 00000000 00000003 wlan0\n"), ReachableViaLocalAreaNetwork);
}

}  // namespace
