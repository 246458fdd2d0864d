// What the app asks of the User Messaging Platform, which gathers consent. Reach it with Sdk::Get<UserMessaging>().
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Engine/Core/Ref.h"

namespace Sdk {

// Main thread only. Callbacks come on the main thread in a later frame, if their owner is still alive.
class UserMessaging {
 public:
  enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };
  enum class PrivacyOptionsRequirementStatus { Unknown, NotRequired, Required };

  struct FormError {
    static constexpr int kPublisherMisconfiguration = 3;

    int code = 0;
    std::string message;
  };
  using Error = std::optional<FormError>;

  class ConsentForm {
   public:
    virtual ~ConsentForm() = default;
    virtual void Show(const Referable& owner, std::function<void(Error)> dismissed) = 0;
  };

  static std::unique_ptr<UserMessaging> Create();
  virtual ~UserMessaging() = default;

  virtual void Update(const Referable& owner, bool tagForUnderAgeOfConsent, std::function<void(Error)> done) = 0;
  virtual void LoadForm(const Referable& owner, std::function<void(std::shared_ptr<ConsentForm>, Error)> done) = 0;

  // Unknown until an update has succeeded.
  virtual ConsentStatus GetConsentStatus() const = 0;
  virtual PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const = 0;
  virtual bool CanRequestAds() const = 0;
};

}  // namespace Sdk
