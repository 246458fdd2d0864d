/*
 * Wires up the panel's buttons, keeps its boxes fitted to their texts and sends the player out to
 * pages or the rating. OnCreate connects the buttons that are set and gathers the fitters, and the
 * first frame subscribes to language changes. ClickRateApp and OpenURL tell the ads manager before
 * they leave, and still go ahead when there is none.
 */
#include "Orvane/Parental/ParentalPanel.h"

#include "Engine/Host/Application.h"
#include "Orvane/Ads/Core/AdsManager.h"
#include "Orvane/Localization/Localization.h"
#include "Orvane/Rate/RateNativo.h"

namespace Orvane {

void ParentalPanel::OnCreate() {
  if (moreGamesButton) moreGamesButton->onClick.Add(*this, &ParentalPanel::ClickMoreGames);
  if (closeButton) closeButton->onClick.Add(*popup, &Popup::Close);
  for (int i = 0; i < kSocialMediaNetworks; ++i) {
    if (const auto& button = socialMediaButtons.at(i)) {
      // Captures i by value, as the loop is long over when the button is clicked.
      button->onClick.Add(*this, [this, i] { OpenRRSS(static_cast<SocialMediaNetwork>(i)); });
    }
  }
  // Gathered once, so a box added under this one later is not fitted. The order matters because an
  // outer box takes its size from the inner ones.
  if (contentSizeFitter) allContentSizeFitters = ContentSizeFitter::InnermostFirst(contentSizeFitter->Object());
  if (popup) popup->OnOpen.Add(*this, &ParentalPanel::OnOpenPopup);
}

void ParentalPanel::OnFirstFrame() {
  if (auto* localization = Localization::Instance()) {
    localization->OnChangeLanguage.Add(*this, &ParentalPanel::OnChangeLanguage);
  }
}

void ParentalPanel::OnDestroy() {
  if (auto* localization = Localization::Instance()) localization->OnChangeLanguage.Remove(*this);
}

void ParentalPanel::AdaptContentSize() {
  for (const auto& fitter : allContentSizeFitters) {
    // A fitter may have gone since the list was made.
    if (fitter) fitter->Fit();
  }
}

void ParentalPanel::OnChangeLanguage() { Start(AdaptContentSizeLater()); }

Routine ParentalPanel::AdaptContentSizeLater() {
  co_await Seconds(kRefitSeconds);
  AdaptContentSize();
}

void ParentalPanel::ClickRateApp() {
  if (auto* ads = AdsManager::Instance()) ads->SetAppPausedInternally();
  if (auto* rate = RateNativo::Instance()) rate->Rate();
}

void ParentalPanel::OpenURL(const std::string& url) {
  if (auto* ads = AdsManager::Instance()) ads->SetAppPausedInternally();
  Application::OpenUrl(url);
}

}  // namespace Orvane
