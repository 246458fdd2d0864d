#include "Orvane/Ads/Core/LocationInfo.h"

#include "Engine/Core/Log.h"
#include "Engine/Host/Device.h"

namespace Orvane {

LocationInfo LocationInfo::Get() {
  std::string code = Device::Current().country;
  if (code.empty()) code = "UNKNOWN";
  Log::Info("Locale country code: {}", code);

  const Region region = code == "RU" ? Region::RUSSIA : Region::NON_RUSSIA;
  Log::Info("Country: {}, Region: {}", code, ToString(region));
  return {code, region};
}

const char* ToString(LocationInfo::Region region) {
  return std::array{"NONE", "RUSSIA", "NON_RUSSIA"}.at(static_cast<int>(region) + 1);
}

}  // namespace Orvane
