// The enumerations and plain records that the ad system and its networks share.
#pragma once

#include <array>
#include <string>

namespace Orvane {

enum class AdFormat { NONE = -1, BANNER, INTERSTITIAL, REWARDED, REWARDED_INTERSTITIAL, APP_OPEN, Count };

// Which price tier of ads the player's accumulated time calls for.
enum class AdPhase { NO_ADS = -1, HIGH_CPM, MEDIUM_CPM, NORMAL_CPM };

enum class BannerType { NONE, NORMAL, COLLAPSIBLE };

// One entry for each format, in the order of AdFormat.
template <class T>
using PerAdFormat = std::array<T, static_cast<std::size_t>(AdFormat::Count)>;

// Takes exactly one item for each format, so that a table cannot fall short of the enumeration.
template <class T, class... Items>
requires(sizeof...(Items) ==
         static_cast<std::size_t>(AdFormat::Count)) constexpr PerAdFormat<T> EachAdFormat(Items... items) {
  return {items...};
}

// BANNER to APP_OPEN: neither NONE nor Count names a format.
constexpr bool IsAdFormat(AdFormat format) { return format > AdFormat::NONE && format < AdFormat::Count; }

const char* ToString(AdFormat format);
const char* ToString(AdPhase phase);

// One ad event as a network reports it.
struct AdCallbackInfo {
  std::string type;  // the network's name
  std::string adUnitId;
  std::string error;

  std::string Display() const;
};

// One paid impression. What a network does not know stays empty.
struct AdRevenueData {
  std::string platform;
  std::string currency;
  double revenue = 0;  // in whole units of the currency
  std::string precision;
  std::string networkName;
  std::string type;
  std::string unitId;
  std::string unitName;
  std::string impressionId;
  std::string placementName;
};

struct AdReward {
  std::string label;
  double amount = 0;
};

}  // namespace Orvane
