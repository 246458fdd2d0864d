// The consent stand-in's form: one question in the device's language, and two answers of equal weight.
#pragma once

#include "Sdk/Overlay/Overlay.h"
#include "Sdk/UserMessaging/UserMessaging.h"

namespace Sdk {

// It may be shown again and again.
class LocalConsentForm : public UserMessaging::ConsentForm, public Referable {
 public:
  // The names of its buttons.
  static constexpr const char* kAccept = "AcceptConsent";
  static constexpr const char* kDecline = "DeclineConsent";

  void Show(const Referable& owner, std::function<void(UserMessaging::Error)> dismissed) override;

 private:
  void Open(std::function<void()> answered);

  Overlay overlay_;
};

}  // namespace Sdk
