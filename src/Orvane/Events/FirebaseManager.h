// Starts Firebase, and is the gate for analytics events and remote values. It passes once the values are fetched.
#pragma once

#include <string>
#include <vector>

#include "Orvane/Utility/SingletonInitializableSystem.h"
#include "Sdk/Firebase/Firebase.h"

namespace Orvane {

class FirebaseManager : public SingletonInitializableSystem<FirebaseManager> {
 public:
  using Parameter = Sdk::Firebase::Parameter;

  // Events are held back, in order, until the dependency check has ended.
  void LogEvent(const std::string& eventName, const std::vector<Parameter>& parameters = {});
  void LogEvent(const std::string& eventName, const std::string& parameterName, const std::string& parameterValue);

  // As text; empty for a key that is not defined. Before a pass this is whatever the last run left.
  std::string GetValue(const std::string& key) const;

 private:
  struct FirebaseEvent {
    std::string eventName;
    std::vector<Parameter> parameters;
  };

  void Initialize() override;
  void OnDependenciesChecked(const Sdk::Firebase::DependencyCheck& check);
  void OnFetched(const Sdk::Firebase::FetchInfo& info);

  std::vector<FirebaseEvent> eventList;
  bool _checkingDependencies = true;
};

}  // namespace Orvane
