#include "Orvane/Monetization/RemoteCollapsableBannerConfigurationSetter.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/JsonValue.h"
#include "Orvane/Ads/Core/CollapsibleBannerManager.h"
#include "Orvane/Events/FirebaseManager.h"

namespace Orvane::Monetization {

void RemoteCollapsableBannerConfigurationSetter::OnFirstFrame() {
  auto& firebase = *FirebaseManager::Instance();
  if (firebase.IsInitialized()) return Read();
  firebase.OnInitializationPass.Add(*this, &RemoteCollapsableBannerConfigurationSetter::Read);
}

void RemoteCollapsableBannerConfigurationSetter::Read() {
  auto& firebase = *FirebaseManager::Instance();
  firebase.OnInitializationPass.Remove(*this);

  const auto record = JsonValue::Parse(firebase.GetValue(REMOTE_CONFIG_JSON_NAME));
  if (!record.IsObject()) {
    Log::Warning("CollapsibleBannerManager: Error retrieving json from RemoteConfig with key '{}'",
                 REMOTE_CONFIG_JSON_NAME);
  }

  CollapsibleBannerConfiguration config;
  record["Enabled"].Into(config.Enabled);
  record["StartingGame"].Into(config.StartingGame);
  record["Frequency"].Into(config.Frequency);
  record["MaxSecondsInGame"].Into(config.MaxSecondsInGame);
  config.RemoveNegatives();
  CollapsibleBannerManager::Instance()->SetCollapsibleBannerCofiguration(config);
}

}  // namespace Orvane::Monetization
