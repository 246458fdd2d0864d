// The device's country, and the region whose ad networks serve it.
#pragma once

#include <string>

namespace Orvane {

struct LocationInfo {
  enum class Region { NONE = -1, RUSSIA, NON_RUSSIA };

  std::string countryCode;
  Region region = Region::NONE;

  static LocationInfo Get();
};

const char* ToString(LocationInfo::Region region);

}  // namespace Orvane
