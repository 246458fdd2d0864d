#include "Orvane/RemoteConfigTools/Popups/RatePopup.h"

#include "Engine/Storage/Preferences.h"
#include "Orvane/Ads/Core/AdsManager.h"
#include "Orvane/Rate/RateNativo.h"

namespace Orvane {

bool RatePopup::IsShown() { return Preferences::GetInt(PP_RateShown) == 1; }

void RatePopup::OnCreate() {
  rateButton->onClick.Add(*this, &RatePopup::Rate);
  notShowAgainButton->onClick.Add(*this, &RatePopup::CloseForever);
  for (const auto& button : closeButtons) button->onClick.Add(*_popup, &Popup::Close);
}

// An answered prompt never registers, so neither a moment nor a forced opening can bring it back.
void RatePopup::OnFirstFrame() {
  if (!IsShown()) RemoteConfigPopup::OnFirstFrame();
}

void RatePopup::CloseForever() {
  Preferences::SetInt(PP_RateShown, 1);
  Preferences::Save();
  UnsubscribeToEvents();
  popup().Close();
}

void RatePopup::Rate() {
  if (auto* ads = AdsManager::Instance()) ads->SetAppPausedInternally();
  if (auto* rate = RateNativo::Instance()) rate->Rate();
  CloseForever();
}

}  // namespace Orvane
