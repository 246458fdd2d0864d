// Hands the remote ad settings to the ads manager, when wiring says so.
#pragma once

#include "Engine/Core/Component.h"

namespace Orvane::Monetization {

class RemoteAdsConfigurationSetter : public Component {
 public:
  static constexpr const char* REMOTE_CONFIG_JSON_NAME = "AdSettings";

  // Whatever is missing or unreadable takes its default.
  void SetAdsConfigurationFromRemote();
};

}  // namespace Orvane::Monetization
