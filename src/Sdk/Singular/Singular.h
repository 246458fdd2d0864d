// What the app asks of Singular, the attribution service. Reach it with Sdk::Get<Singular>().
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <variant>

namespace Sdk {

// Main thread only.
class Singular {
 public:
  using Attributes = std::map<std::string, std::variant<std::string, double, std::int64_t>>;

  struct AdData {
    std::string platform, currency;
    double revenue = 0;
    // Those that are empty are left out of the record.
    std::string networkName, adUnitId, adUnitName, impressionId, placementName, adType, precision;
  };

  static std::unique_ptr<Singular> Create();
  virtual ~Singular() = default;

  // Goes with everything sent from now on, in place of an earlier value.
  virtual void SetGlobalProperty(const std::string& key, const std::string& value) = 0;

  // There is no callback: ask Initialized.
  virtual void Initialize() = 0;
  virtual bool Initialized() const = 0;

  virtual void Event(const std::string& name, const Attributes& attributes = {}) = 0;
  virtual void AdRevenue(const AdData& data) = 0;
  virtual void LimitDataSharing(bool limit) = 0;
  virtual void TrackingOptIn() = 0;
};

}  // namespace Sdk
