// Singular's stand-in. What would be uploaded goes to a file in the data folder.
#pragma once

#include <vector>

#include "Sdk/JsonLinesFile.h"
#include "Sdk/Singular/Singular.h"
#include "Sdk/Step.h"

namespace Sdk {

// Records wait in memory until it has started, which in the app is after consent.
class LocalSingular : public Singular, public Referable {
 public:
  static constexpr Step kInitialize{"Singular.Initialize"};
  static constexpr const char* kFile = "attribution.jsonl";

  void SetGlobalProperty(const std::string& key, const std::string& value) override { globalProperties_[key] = value; }
  void Initialize() override;
  bool Initialized() const override { return initialized_; }
  void Event(const std::string& name, const Attributes& attributes) override;
  void AdRevenue(const AdData& data) override;
  void LimitDataSharing(bool limit) override;
  void TrackingOptIn() override { Event("tracking_opt_in", {}); }

 private:
  static constexpr std::size_t kMostWaiting = 200;

  JsonLinesFile file_{kFile};
  std::map<std::string, std::string> globalProperties_;
  std::vector<std::pair<std::string, Attributes>> waiting_;
  bool initialized_ = false;
};

}  // namespace Sdk
