// The ad timing settings. The fields' names are the keys of the remote value "AdSettings".
#pragma once

#include "Orvane/Ads/Core/AdTypes.h"

namespace Orvane {

struct AdsConfiguration {
  // How many played seconds each phase lasts.
  int TimeNoAds = 0;
  int TimeHighCPM = 0;
  int TimeMediumCPM = 0;

  // The same for devices with less memory than the limit.
  int RAM_Limit_GB = 2;
  int LowEndTimeNoAds = 0;
  int LowEndTimeHighCPM = 0;
  int LowEndTimeMediumCPM = 0;

  // Real seconds from the close of a full-screen ad to the next interstitial.
  float TimeBetweenFullScreenAds = 30;

  // Part of the remote format, though nothing reads them.
  int ActionWithANR = 0;
  int NativeAdOrder = -1;

  void RemoveNegatives();
  bool IsLowMemoryDevice() const;

  int GetTimeNoAds(bool isLowMemoryDevice) const { return isLowMemoryDevice ? LowEndTimeNoAds : TimeNoAds; }
  int GetTimeHighCPM(bool isLowMemoryDevice) const { return isLowMemoryDevice ? LowEndTimeHighCPM : TimeHighCPM; }
  int GetTimeMediumCPM(bool isLowMemoryDevice) const { return isLowMemoryDevice ? LowEndTimeMediumCPM : TimeMediumCPM; }

  // The played seconds at which a phase ends; 0 for the last, which never does.
  int GetPhaseTime(AdPhase phase, bool isLowMemoryDevice) const;

  // For testing: ads from the first second.
  void SetAvoidNoAdsPhase();
};

}  // namespace Orvane
