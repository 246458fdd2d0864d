/*
 * Runs the start of Firebase as a chain of callbacks: the dependency check, the consents, the
 * fetch of remote values, then a pass or a fail. Events logged during the check wait in eventList
 * and go out when it ends, whatever its result. Later events go straight to Firebase.
 */
#include "Orvane/Events/FirebaseManager.h"

#include "Engine/Core/Log.h"
#include "Sdk/Providers.h"

using Sdk::Firebase;

namespace Orvane {

void FirebaseManager::LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters) {
  // The flag starts as true, so events logged before Initialize are queued as well.
  if (_checkingDependencies) {
    eventList.push_back({eventName, parameters});
  } else {
    Sdk::Get<Firebase>().LogEvent(eventName, parameters);
  }
}

void FirebaseManager::LogEvent(const std::string& eventName, const std::string& parameterName,
                               const std::string& parameterValue) {
  LogEvent(eventName, {Parameter{parameterName, parameterValue}});
}

std::string FirebaseManager::GetValue(const std::string& key) const { return Sdk::Get<Firebase>().GetValue(key); }

void FirebaseManager::Initialize() {
  // Set before the call, so that a callback that runs at once still leaves it false.
  _checkingDependencies = true;
  Sdk::Get<Firebase>().CheckAndFixDependencies(*this, [this](const auto& check) { OnDependenciesChecked(check); });
}

void FirebaseManager::OnDependenciesChecked(const Firebase::DependencyCheck& check) {
  // Cleared before the loop, or LogEvent would queue the events again instead of sending them.
  _checkingDependencies = false;
  for (const FirebaseEvent& event : std::exchange(eventList, {})) LogEvent(event.eventName, event.parameters);

  if (!check.available) {
    Log::Error("Could not resolve all Firebase dependencies: {}", check.status);
    return InitializationFail();
  }

  auto& firebase = Sdk::Get<Firebase>();
  using enum Firebase::Consent;
  for (const auto consent : {AnalyticsStorage, AdStorage, AdUserData, AdPersonalization}) {
    firebase.GrantConsent(consent);
  }
  Log::Info("[Orvane.FirebaseManager] Initializing Remote Config...");
  firebase.FetchAndActivate(*this, [this](const auto& info) { OnFetched(info); });
}

void FirebaseManager::OnFetched(const Firebase::FetchInfo& info) {
  if (info.status == Firebase::FetchStatus::Success) return InitializationPass();

  if (info.status == Firebase::FetchStatus::Failure) {
    Log::Error("RemoteConfig status: Failure\nFailure Reason:{}", info.failureReason);
  } else {
    Log::Error("RemoteConfig status: Pending");
  }
  // A fetch that is still pending counts as a failure too.
  InitializationFail();
}

}  // namespace Orvane
