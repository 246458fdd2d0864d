// AdMob's consent flow. These callbacks come on the main thread, and are handled at once.
#include "Engine/Core/Log.h"
#include "Orvane/Ads/Core/ConsentManager.h"
#include "Orvane/Ads/Module_Admob/AdmobAdsNetwork.h"

using Sdk::UserMessaging;

namespace Orvane {
namespace {

// The enum's numeric value is the index, so a status of 2 reads "Required". Both status types of
// the flow share this table, and at() throws for a value outside 0 to 3.
template <class Status>
const char* NameOf(Status status) {
  return std::array{"Unknown", "NotRequired", "Required", "Obtained"}.at(static_cast<int>(status));
}

void LogFormError(const UserMessaging::Error& error) {
  if (error) Log::Info("Error loading consent form. Error code: {}. Error msg:{}", error->code, error->message);
}

// A failed update ends the flow here, since no form is requested after it. The argument takes the
// place of the CanRequestAds() answer that the other endings pass on: true for the
// misconfiguration code, false for any other error.
void EndAfterUpdateError(const UserMessaging::FormError& error) {
  const bool misconfigured = error.code == UserMessaging::FormError::kPublisherMisconfiguration;
  Log::Error("Error updating consent info. Error code: {}. Error msg:{}", error.code, error.message);
  Log::Error("Error {}: {}", error.code, misconfigured ? "Publishers misconfig. Initialize Ad System" : "Unkown");
  ConsentManager::Instance()->ConsentProcessEnd(misconfigured);
}

}  // namespace

// Starts a chain in which each step is the callback of the one before: Update, ConsentInfoUpdated,
// LoadForm, then StartUpFormLoaded.
void AdmobAdsNetwork::UpdateConsentInfo() {
  const bool underAge = ConsentManager::Instance()->tagForChildDirectedTreatment();
  Sdk::Get<UserMessaging>().Update(*this, underAge, std::bind_front(&AdmobAdsNetwork::ConsentInfoUpdated, this));
}

void AdmobAdsNetwork::ConsentInfoUpdated(const ConsentError& error) {
  if (error) return EndAfterUpdateError(*error);

  auto& messaging = Sdk::Get<UserMessaging>();
  const auto requirement = messaging.GetPrivacyOptionsRequirementStatus();
  Log::Info("Consent info updated");
  Log::Info("PrivacyOptionsRequirementStatus: {}", NameOf(requirement));
  // Only Required counts as being under GDPR; an Unknown status is recorded as false, just like
  // NotRequired.
  ConsentManager::Instance()->SetUserUnderGDPR(requirement == UserMessaging::PrivacyOptionsRequirementStatus::Required);
  messaging.LoadForm(*this, std::bind_front(&AdmobAdsNetwork::StartUpFormLoaded, this));
}

void AdmobAdsNetwork::StartUpFormLoaded(ConsentForm form, const ConsentError& error) {
  auto& consent = *ConsentManager::Instance();
  consent.SetConsentFormModificationEnabled();
  LogFormError(error);

  const auto& messaging = Sdk::Get<UserMessaging>();
  const auto status = messaging.GetConsentStatus();
  Log::Info("[AdsManager] ConsentStatus = {}", NameOf(status));
  // No answer is needed from the user in these two states, so the form that has just loaded is
  // dropped unseen.
  if (status == UserMessaging::ConsentStatus::NotRequired || status == UserMessaging::ConsentStatus::Obtained) {
    return consent.ConsentProcessEnd(messaging.CanRequestAds());
  }

  // Stored before the check below, so that a form held back in manual mode is ready for a later
  // ShowStartUpForm or ShowConsentForm.
  m_consentForm = std::move(form);
  if (!consent.manualConsentShow() || consent.allowToShowConsentForm()) ShowStartUpForm();
}

void AdmobAdsNetwork::ShowStartUpForm() {
  if (!m_consentForm) return;
  m_consentForm->Show(*this, [this](const ConsentError& error) {
    m_consentForm.reset();
    LogFormError(error);
    // An error reported by the form gives false at once, without asking CanRequestAds().
    ConsentManager::Instance()->ConsentProcessEnd(!error && Sdk::Get<UserMessaging>().CanRequestAds());
  });
}

// Shows the form on request, outside the start-up flow: the outcome is only logged and
// ConsentProcessEnd is not called. A form still held from start-up saves a new load.
void AdmobAdsNetwork::ShowConsentForm() {
  if (m_consentForm) return m_consentForm->Show(*this, LogFormError);

  Sdk::Get<UserMessaging>().LoadForm(*this, [this](ConsentForm form, const ConsentError& error) {
    LogFormError(error);
    m_consentForm = std::move(form);
    if (m_consentForm) m_consentForm->Show(*this, LogFormError);
  });
}

}  // namespace Orvane
