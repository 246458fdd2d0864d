// Hands the remote settings to the collapsible-banner manager, once Firebase has passed.
#pragma once

#include "Engine/Core/Component.h"

namespace Orvane::Monetization {

class RemoteCollapsableBannerConfigurationSetter : public Component {
 public:
  static constexpr const char* REMOTE_CONFIG_JSON_NAME = "CollapsibleSettings";

 private:
  void OnFirstFrame() override;
  void Read();
};

}  // namespace Orvane::Monetization
