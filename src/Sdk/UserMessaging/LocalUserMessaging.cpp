/*
 * Works out from the device's country whether consent must be asked for, and from that whether ads
 * may be requested. Update sets requirement_, the form stores the answer in Preferences, and
 * GetConsentStatus combines the two for CanRequestAds.
 */
#include "Sdk/UserMessaging/LocalUserMessaging.h"

#include "Engine/Host/Device.h"
#include "Engine/Storage/Preferences.h"
#include "Sdk/UserMessaging/LocalConsentForm.h"

namespace Sdk {
namespace {

// The European Economic Area, the United Kingdom and Switzerland.
constexpr std::string_view kAskingCountries[] = {"AT", "BE", "BG", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI",
                                                 "FR", "GB", "GR", "HR", "HU", "IE", "IS", "IT", "LI", "LT", "LU",
                                                 "LV", "MT", "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK"};

}  // namespace

void LocalUserMessaging::Update(const Referable& owner, bool, std::function<void(Error)> done) {
  // The step belongs to the caller's owner: if that dies first, requirement_ is not updated
  // either.
  kUpdate.Run(owner, [this, done](bool succeeded) {
    // A failed update leaves requirement_ as it was, so a status learned earlier still holds.
    if (!succeeded) return done(updateError);
    if (!updateLearnsStatus) return done({});

    // An exact match on the code: DE gives Required, US gives NotRequired.
    const bool asks = std::ranges::count(kAskingCountries, Device::Current().country) > 0;
    requirement_ = asks ? PrivacyOptionsRequirementStatus::Required : PrivacyOptionsRequirementStatus::NotRequired;
    done({});
  });
}

void LocalUserMessaging::LoadForm(const Referable& owner,
                                  std::function<void(std::shared_ptr<ConsentForm>, Error)> done) {
  kLoadForm.Run(owner, [done](bool succeeded) {
    succeeded ? done(std::make_shared<LocalConsentForm>(), {}) : done(nullptr, FormError{1, "No form is available"});
  });
}

UserMessaging::ConsentStatus LocalUserMessaging::GetConsentStatus() const {
  if (requirement_ == PrivacyOptionsRequirementStatus::Unknown) return ConsentStatus::Unknown;
  if (requirement_ == PrivacyOptionsRequirementStatus::NotRequired) return ConsentStatus::NotRequired;
  // Looks only for the key, not its value, so a refusal is Obtained as well.
  return Preferences::Has(kAnswerKey) ? ConsentStatus::Obtained : ConsentStatus::Required;
}

bool LocalUserMessaging::CanRequestAds() const {
  const auto status = GetConsentStatus();
  // Unknown and Required hold ads back, so requests wait for an update and, where one is required,
  // an answer.
  return status == ConsentStatus::NotRequired || status == ConsentStatus::Obtained;
}

}  // namespace Sdk
