/*
 * Turns events into JSON records and appends them to a file. Until Initialize has succeeded, Event
 * holds them in waiting_, and the step's answer then sends them through Event again. Revenue and
 * data-sharing reports are events too and take the same path.
 */
#include "Sdk/Singular/LocalSingular.h"

#include <nlohmann/json.hpp>
#include <utility>

namespace Sdk {

void LocalSingular::Initialize() {
  kInitialize.Run(*this, [this](bool succeeded) {
    // A failed later attempt does not undo an earlier success.
    initialized_ |= succeeded;
    // The list is emptied before the loop because, after a failure, Event puts the records back
    // into it.
    for (const auto& [name, attributes] : std::exchange(waiting_, {})) Event(name, attributes);
  });
}

void LocalSingular::Event(const std::string& name, const Attributes& attributes) {
  if (!initialized_) {
    // Once 200 are waiting, newer events are dropped and the oldest stay.
    if (waiting_.size() < kMostWaiting) waiting_.emplace_back(name, attributes);
    return;
  }
  auto values = nlohmann::json::object();
  for (const auto& attribute : attributes) {
    std::visit([&](const auto& value) { values[attribute.first] = value; }, attribute.second);
  }
  // Global properties are read at writing time, so a held event carries those set by then.
  file_.Append({{"event", name}, {"parameters", values}, {"global", globalProperties_}});
}

void LocalSingular::AdRevenue(const AdData& data) {
  Attributes attributes{{"platform", data.platform},
                        {"currency", data.currency},
                        {"revenue", data.revenue},
                        {"network_name", data.networkName},
                        {"ad_unit_id", data.adUnitId},
                        {"ad_unit_name", data.adUnitName},
                        {"impression_id", data.impressionId},
                        {"placement_name", data.placementName},
                        {"ad_type", data.adType},
                        {"precision", data.precision}};
  // The variant's default is an empty string, so a revenue of 0, being a double, stays.
  std::erase_if(attributes, [](const auto& attribute) { return attribute.second == Attributes::mapped_type{}; });
  Event("ad_revenue", attributes);
}

void LocalSingular::LimitDataSharing(bool limit) { Event("limit_data_sharing", {{"limit", limit ? "true" : "false"}}); }

}  // namespace Sdk
