/*
 * Reads the collapsible-banner settings from Firebase once it is up, and hands them to the banner
 * manager with negatives removed.
 */
#include "Orvane/Monetization/RemoteCollapsableBannerConfigurationSetter.h"

#include "Engine/Core/Log.h"
#include "Engine/Storage/JsonValue.h"
#include "Orvane/Ads/Core/CollapsibleBannerManager.h"
#include "Orvane/Events/FirebaseManager.h"
#include "Orvane/Monetization/RemoteNumbers.h"

namespace Orvane::Monetization {

void RemoteCollapsableBannerConfigurationSetter::OnFirstFrame() {
  auto& firebase = *FirebaseManager::Instance();
  // If Firebase was up before this first frame, its event may already have been raised, and
  // waiting for it could last forever.
  if (firebase.IsInitialized()) return Read();
  firebase.OnInitializationPass.Add(*this, &RemoteCollapsableBannerConfigurationSetter::Read);
}

void RemoteCollapsableBannerConfigurationSetter::Read() {
  auto& firebase = *FirebaseManager::Instance();
  // Unsubscribes first, so that the settings are applied once even if the event is raised again.
  firebase.OnInitializationPass.Remove(*this);

  const auto record = JsonValue::Parse(firebase.GetValue(REMOTE_CONFIG_JSON_NAME));
  CollapsibleBannerConfiguration config;
  const bool whole = record.IsObject() && ReadNumber(record, "Enabled", config.Enabled) &&
                     ReadNumber(record, "StartingGame", config.StartingGame) &&
                     ReadNumber(record, "Frequency", config.Frequency) &&
                     ReadNumber(record, "MaxSecondsInGame", config.MaxSecondsInGame);
  if (!whole) {
    Log::Warning("CollapsibleBannerManager: Error retrieving json from RemoteConfig with key '{}'",
                 REMOTE_CONFIG_JSON_NAME);
    // The members before the bad one have already been written. If "Enabled" was read and
    // "Frequency" is a string, both must go back to their defaults.
    config = {};
  }
  config.RemoveNegatives();
  CollapsibleBannerManager::Instance()->SetCollapsibleBannerCofiguration(config);
}

}  // namespace Orvane::Monetization
