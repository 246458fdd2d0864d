// The service that asks for the user's consent through one ad network, and holds the flags that the networks read.
#pragma once

#include "Orvane/Ads/Core/AdsNetwork.h"
#include "Orvane/Utility/SingletonInitializableSystem.h"

namespace Orvane {

class ConsentManager : public SingletonInitializableSystem<ConsentManager> {
 public:
  Ref<AdsNetwork> m_adsNetwork;
  bool m_manualConsentShow = false;  // the form waits for ManualConsentFormToInitialize
  bool m_tagForChildDirectedTreatment = false;

  bool manualConsentShow() const { return m_manualConsentShow; }
  bool allowToShowConsentForm() const { return m_allowToShowConsentForm; }
  bool tagForChildDirectedTreatment() const { return m_tagForChildDirectedTreatment; }
  bool isUserUnderGDPR() const { return m_userUnderGDPR; }
  bool isConsentFormModificationEnabled() const { return m_isConsentFormModificationEnabled; }

  void UpdateConsentInfo() { m_adsNetwork->UpdateConsentInfo(); }
  void ManualConsentFormToInitialize();
  void ShowConsentForm() { m_adsNetwork->ShowConsentForm(); }

  // For the network.
  void ConsentProcessEnd(bool success) { success ? InitializationPass() : InitializationFail(); }
  void SetUserUnderGDPR(bool userUnderGDPR) { m_userUnderGDPR = userUnderGDPR; }
  void SetConsentFormModificationEnabled() { m_isConsentFormModificationEnabled = m_userUnderGDPR; }

 private:
  void Initialize() override { UpdateConsentInfo(); }

  bool m_allowToShowConsentForm = false;
  bool m_userUnderGDPR = false;
  bool m_isConsentFormModificationEnabled = false;
};

}  // namespace Orvane
