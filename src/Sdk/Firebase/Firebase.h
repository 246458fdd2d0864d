// What the app asks of Firebase: its start, analytics and remote configuration. Reach it with Sdk::Get<Firebase>().
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

#include "Engine/Core/Ref.h"

namespace Sdk {

// Main thread only. Callbacks come on the main thread in a later frame, if their owner is still alive.
class Firebase {
 public:
  struct Parameter {
    using Value = std::variant<std::string, double, std::int64_t>;

    std::string name;
    Value value;
  };

  enum class Consent { AnalyticsStorage, AdStorage, AdUserData, AdPersonalization };

  struct DependencyCheck {
    bool available = false;
    std::string status;  // by name, for the log
  };

  enum class FetchStatus { Success, Failure, Pending };
  struct FetchInfo {
    FetchStatus status = FetchStatus::Pending;
    std::string failureReason;
  };

  static std::unique_ptr<Firebase> Create();
  virtual ~Firebase() = default;

  virtual void CheckAndFixDependencies(const Referable& owner, std::function<void(DependencyCheck)> done) = 0;

  virtual void GrantConsent(Consent consent) = 0;
  virtual void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) = 0;

  // A fetch that fails leaves the active values as they are.
  virtual void FetchAndActivate(const Referable& owner, std::function<void(FetchInfo)> done) = 0;
  // The key's active value as text, which until a fetch succeeds is the last run's. Empty for an unknown key.
  virtual std::string GetValue(const std::string& key) = 0;
};

}  // namespace Sdk
