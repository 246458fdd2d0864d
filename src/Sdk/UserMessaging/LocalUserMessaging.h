// The stand-in for the User Messaging Platform. It asks once in the countries whose law calls for it, and keeps the
// answer in the preferences. Ads may be requested after either answer: a refusal is one of personal data.
#pragma once

#include "Sdk/Step.h"
#include "Sdk/UserMessaging/UserMessaging.h"

namespace Sdk {

class LocalUserMessaging : public UserMessaging {
 public:
  static constexpr Step kUpdate{"UserMessaging.Update"}, kLoadForm{"UserMessaging.LoadForm"},
      kShowForm{"UserMessaging.ShowForm"};
  static constexpr const char* kAnswerKey = "ConsentAnswer";  // 1 for yes, 0 for no

  FormError updateError{2, "No connection"};  // what an update that fails reports
  bool updateLearnsStatus = true;             // false: an update succeeds and the statuses stay Unknown, as they may

  void Update(const Referable& owner, bool tagForUnderAgeOfConsent, std::function<void(Error)> done) override;
  void LoadForm(const Referable& owner, std::function<void(std::shared_ptr<ConsentForm>, Error)> done) override;
  ConsentStatus GetConsentStatus() const override;
  PrivacyOptionsRequirementStatus GetPrivacyOptionsRequirementStatus() const override { return requirement_; }
  bool CanRequestAds() const override;

 private:
  PrivacyOptionsRequirementStatus requirement_ = PrivacyOptionsRequirementStatus::Unknown;
};

}  // namespace Sdk
