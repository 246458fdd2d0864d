// Firebase's stand-in. Events go to a file in the data folder; remote configuration is one JSON object of keys and
// values, from the bundled file or from the file or address that the run's settings name.
#pragma once

#include <optional>

#include "Engine/Storage/JsonValue.h"
#include "Sdk/Firebase/Firebase.h"
#include "Sdk/JsonLinesFile.h"
#include "Sdk/Step.h"

namespace Sdk {

class LocalFirebase : public Firebase {
 public:
  static constexpr Step kDependencyCheck{"Firebase.DependencyCheck"}, kFetch{"Firebase.Fetch"};
  static constexpr const char* kEventsFile = "analytics.jsonl";
  static constexpr const char* kActiveValuesFile = "remote-config.json";

  // Sweeps up the drafts of kept values that a crash cut short.
  LocalFirebase();

  FetchInfo failedFetch{FetchStatus::Failure, "Error"};  // what a fetch that fails reports

  void CheckAndFixDependencies(const Referable& owner, std::function<void(DependencyCheck)> done) override;
  void GrantConsent(Consent consent) override;
  void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;
  void FetchAndActivate(const Referable& owner, std::function<void(FetchInfo)> done) override;
  std::string GetValue(const std::string& key) override;

 private:
  JsonLinesFile events_{kEventsFile};
  std::optional<JsonValue> active_;  // unset until a fetch or a look-up needs it
};

}  // namespace Sdk
