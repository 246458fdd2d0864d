/*
 * Cleans the timing settings and works out from the phase lengths when each phase ends.
 */
#include "Orvane/Ads/Core/AdsConfiguration.h"

#include <limits>

#include "Engine/Host/Device.h"

namespace Orvane {

void AdsConfiguration::RemoveNegatives() {
  for (int* value : {&TimeNoAds, &TimeHighCPM, &TimeMediumCPM, &RAM_Limit_GB, &LowEndTimeNoAds, &LowEndTimeHighCPM,
                     &LowEndTimeMediumCPM}) {
    *value = std::max(*value, 0);
  }
}

// Dividing by a float keeps the fraction: 1536 MB is 1.5 and falls below a limit of 2, while 2048
// MB does not.
bool AdsConfiguration::IsLowMemoryDevice() const { return Device::Current().memoryMegabytes / 1024.f < RAM_Limit_GB; }

int AdsConfiguration::GetPhaseTime(AdPhase phase, bool isLowMemoryDevice) const {
  if (phase == AdPhase::NORMAL_CPM) return 0;

  // Remote settings may say "for ever" with the largest number there is.
  std::int64_t end = GetTimeNoAds(isLowMemoryDevice);
  // Ends add up: lengths of 60, 120 and 300 give ends at 60, 180 and 480.
  if (phase >= AdPhase::HIGH_CPM) end += GetTimeHighCPM(isLowMemoryDevice);
  if (phase >= AdPhase::MEDIUM_CPM) end += GetTimeMediumCPM(isLowMemoryDevice);
  return std::min<std::int64_t>(end, std::numeric_limits<int>::max());
}

void AdsConfiguration::SetAvoidNoAdsPhase() {
  // With all ends at 0, SetUpAdPhase steps straight to NORMAL_CPM.
  TimeNoAds = TimeHighCPM = TimeMediumCPM = 0;
  LowEndTimeNoAds = LowEndTimeHighCPM = LowEndTimeMediumCPM = 0;
  TimeBetweenFullScreenAds = 1;
}

}  // namespace Orvane
