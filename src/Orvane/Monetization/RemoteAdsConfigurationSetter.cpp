/*
 * Takes the ad settings from Firebase as JSON text and passes them to the ads manager. Read turns
 * the text into a configuration or nothing, and nothing is replaced by the defaults, so the
 * manager gets a full configuration either way. Negative values are removed before the settings
 * are logged and handed over. Both managers must exist by the time of the call.
 */
#include "Orvane/Monetization/RemoteAdsConfigurationSetter.h"

#include <optional>

#include "Engine/Core/Log.h"
#include "Engine/Storage/JsonValue.h"
#include "Orvane/Ads/Core/AdsManager.h"
#include "Orvane/Events/FirebaseManager.h"
#include "Orvane/Monetization/RemoteNumbers.h"

namespace Orvane::Monetization {
namespace {

std::optional<AdsConfiguration> Read(const JsonValue& record) {
  AdsConfiguration config;
  // The chain stops at the first member of the wrong kind, and a record that is no object fails
  // before a member is looked up. A left-out member passes: {"TimeNoAds": 30} sets that one and
  // leaves the other nine at their defaults. With "TimeHighCPM": "60" added, a string, the result
  // is nothing, and the 30 already read is dropped with it.
  const bool whole = record.IsObject() && ReadNumber(record, "TimeNoAds", config.TimeNoAds) &&
                     ReadNumber(record, "TimeHighCPM", config.TimeHighCPM) &&
                     ReadNumber(record, "TimeMediumCPM", config.TimeMediumCPM) &&
                     ReadNumber(record, "RAM_Limit_GB", config.RAM_Limit_GB) &&
                     ReadNumber(record, "LowEndTimeNoAds", config.LowEndTimeNoAds) &&
                     ReadNumber(record, "LowEndTimeHighCPM", config.LowEndTimeHighCPM) &&
                     ReadNumber(record, "LowEndTimeMediumCPM", config.LowEndTimeMediumCPM) &&
                     ReadNumber(record, "TimeBetweenFullScreenAds", config.TimeBetweenFullScreenAds) &&
                     ReadNumber(record, "ActionWithANR", config.ActionWithANR) &&
                     ReadNumber(record, "NativeAdOrder", config.NativeAdOrder);
  if (!whole) return std::nullopt;
  return config;
}

void Describe(const AdsConfiguration& config) {
  Log::Info("Time between fullscreen ads: {:g}", config.TimeBetweenFullScreenAds);
  Log::Info("{}-end device (Limit: {}GB)", config.IsLowMemoryDevice() ? "Low" : "High", config.RAM_Limit_GB);
  Log::Info("NoAds time. high-end: {}. low-end: {}", config.TimeNoAds, config.LowEndTimeNoAds);
  Log::Info("HighCPM time. high-end: {}. low-end: {}", config.TimeHighCPM, config.LowEndTimeHighCPM);
  Log::Info("MediumCPM time. high-end: {}. low-end: {}", config.TimeMediumCPM, config.LowEndTimeMediumCPM);
}

}  // namespace

void RemoteAdsConfigurationSetter::SetAdsConfigurationFromRemote() {
  Log::Info("Retrieving AdsInfo");
  auto config = Read(JsonValue::Parse(FirebaseManager::Instance()->GetValue(REMOTE_CONFIG_JSON_NAME)));
  if (!config) {
    Log::Error("ERROR retrieving json from RemoteConfig with key '{}'", REMOTE_CONFIG_JSON_NAME);
    // Builds a configuration with the default values in place of the missing one, so the lines
    // below can use it unchecked.
    config.emplace();
  }

  // Done before Describe, so that the log shows the values the manager really gets.
  config->RemoveNegatives();
  Describe(*config);
  AdsManager::Instance()->SetAdsConfiguration(*config);
}

}  // namespace Orvane::Monetization
