#include "Orvane/Monetization/RemoteAdsConfigurationSetter.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/JsonValue.h"
#include "Orvane/Ads/Core/AdsManager.h"
#include "Orvane/Events/FirebaseManager.h"

namespace Orvane::Monetization {
namespace {

AdsConfiguration Read(const JsonValue& record) {
  AdsConfiguration config;
  record["TimeNoAds"].Into(config.TimeNoAds);
  record["TimeHighCPM"].Into(config.TimeHighCPM);
  record["TimeMediumCPM"].Into(config.TimeMediumCPM);
  record["RAM_Limit_GB"].Into(config.RAM_Limit_GB);
  record["LowEndTimeNoAds"].Into(config.LowEndTimeNoAds);
  record["LowEndTimeHighCPM"].Into(config.LowEndTimeHighCPM);
  record["LowEndTimeMediumCPM"].Into(config.LowEndTimeMediumCPM);
  record["TimeBetweenFullScreenAds"].Into(config.TimeBetweenFullScreenAds);
  record["ActionWithANR"].Into(config.ActionWithANR);
  record["NativeAdOrder"].Into(config.NativeAdOrder);
  config.RemoveNegatives();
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
  const auto record = JsonValue::Parse(FirebaseManager::Instance()->GetValue(REMOTE_CONFIG_JSON_NAME));
  if (!record.IsObject()) Log::Error("ERROR retrieving json from RemoteConfig with key '{}'", REMOTE_CONFIG_JSON_NAME);

  const AdsConfiguration config = Read(record);
  Describe(config);
  AdsManager::Instance()->SetAdsConfiguration(config);
}

}  // namespace Orvane::Monetization
