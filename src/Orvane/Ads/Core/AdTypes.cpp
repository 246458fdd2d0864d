/*
 * Turns the ad enumerations and network reports into text for the logs.
 */
#include "Orvane/Ads/Core/AdTypes.h"

namespace Orvane {

const char* ToString(AdFormat format) {
  constexpr std::array kNames{"NONE",     "BANNER", "INTERSTITIAL", "REWARDED", "REWARDED_INTERSTITIAL",
                              "APP_OPEN", "Count"};
  static_assert(kNames.size() == static_cast<std::size_t>(AdFormat::Count) + 2, "from NONE to Count");
  // The enumeration starts at -1, so the index is shifted by one: APP_OPEN is 4 and reads entry 5.
  // A value outside the table makes at() throw.
  return kNames.at(static_cast<int>(format) + 1);
}

const char* ToString(AdPhase phase) {
  constexpr std::array kNames{"NO_ADS", "HIGH_CPM", "MEDIUM_CPM", "NORMAL_CPM"};
  static_assert(kNames.size() == static_cast<std::size_t>(AdPhase::NORMAL_CPM) + 2, "from NO_ADS to NORMAL_CPM");
  return kNames.at(static_cast<int>(phase) + 1);
}

std::string AdCallbackInfo::Display() const {
  std::string text = "\t\n" + type;
  // An ID of nothing but white space counts as missing.
  if (adUnitId.find_first_not_of(" \t\r\n") != adUnitId.npos) text += "\t\nAd Unit ID: " + adUnitId;
  if (!error.empty()) text += "\t\nError: " + error;
  return text;
}

}  // namespace Orvane
