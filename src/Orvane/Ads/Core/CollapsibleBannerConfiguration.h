// When banners are collapsible. The fields' names are the keys of the remote value "CollapsibleSettings".
#pragma once

namespace Orvane {

struct CollapsibleBannerConfiguration {
  int Enabled = 1;            // anything but 1 switches the schedule off
  int StartingGame = 2;       // the first game with a collapsible banner
  int Frequency = 2;          // afterwards, one in this many games
  int MaxSecondsInGame = 30;  // until a normal banner takes its place

  void RemoveNegatives() {
    if (Enabled < 0) Enabled = 1;
    if (StartingGame < 0) StartingGame = 1;
    if (Frequency < 0) Frequency = 1;
    if (MaxSecondsInGame < 0) MaxSecondsInGame = 30;
  }
};

}  // namespace Orvane
