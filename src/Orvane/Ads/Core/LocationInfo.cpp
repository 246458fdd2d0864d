#include "Orvane/Ads/Core/LocationInfo.h"

#include "Engine/Core/Log.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/Device.h"

namespace Orvane {

LocationInfo LocationInfo::Get() {
  // A locale may name no country, and then the code is empty; only a device with no locale at all has none to read.
  const std::string code = Application::Settings().locale.empty() ? "UNKNOWN" : Device::Current().country;
  Log::Info("Locale country code: {}", code);

  const Region region = code == "RU" ? Region::RUSSIA : Region::NON_RUSSIA;
  Log::Info("Country: {}, Region: {}", code, ToString(region));
  return {code, region};
}

const char* ToString(LocationInfo::Region region) {
  return std::array{"NONE", "RUSSIA", "NON_RUSSIA"}.at(static_cast<int>(region) + 1);
}

}  // namespace Orvane
