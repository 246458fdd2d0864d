// The parents' area: links to the maker's other apps, its profiles, its web site and privacy policy, and a button to
// rate the app. Every link first tells the ad system that the app is about to be left, so that no app-open ad greets
// the return. Its texts change with the language, so its boxes are fitted to them again when it opens and a second
// after each change of language.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine/UI/Button.h"
#include "Engine/UI/ContentSizeFitter.h"
#include "Orvane/Popups/Popup.h"
#include "Sdk/MakerAddresses.h"

namespace Orvane {

class ParentalPanel : public Component {
 public:
  enum class SocialMediaNetwork { INSTAGRAM, TIKTOK, FACEBOOK, TWITTER };
  static constexpr int kSocialMediaNetworks = 4;

  // Gives the new texts of a language time to be set and drawn before the boxes are fitted to them.
  static constexpr float kRefitSeconds = 1.0f;

  Ref<Popup> popup;
  Ref<ContentSizeFitter> contentSizeFitter;  // the outermost box whose size follows the texts
  Ref<Button> moreGamesButton, closeButton;
  std::array<Ref<Button>, kSocialMediaNetworks> socialMediaButtons;  // in the order of SocialMediaNetwork

  std::string URL_MORE_Android = MakerAddresses::kKaveloPage;
  std::string URL_MORE_IOS = MakerAddresses::kIosKaveloPage;  // unread on this platform
  std::string URL_KAVELO = MakerAddresses::kWebSite;
  std::array<std::string, kSocialMediaNetworks> RRSS_URL{
      // "redes sociales": the social networks
      MakerAddresses::kSocialProfiles[0], MakerAddresses::kSocialProfiles[1], MakerAddresses::kSocialProfiles[2],
      MakerAddresses::kSocialProfiles[3]};

  const std::string& URL_MOREGAMES() const { return URL_MORE_Android; }

  void ClickMoreGames() { OpenURL(URL_MORE_Android); }
  void OpenRRSS(SocialMediaNetwork network) { OpenURL(RRSS_URL.at(static_cast<std::size_t>(network))); }
  void OpenKavelo() { OpenURL(URL_KAVELO); }
  void OpenPrivacy() { OpenURL(MakerAddresses::kPrivacyPolicy); }
  void ClickRateApp();
  // Only web addresses are opened.
  static void OpenURL(const std::string& url);

  // Fits every box under contentSizeFitter, the boxes inside a box before it.
  void AdaptContentSize();
  // Each change asks for a fitting of its own, in game time.
  void OnChangeLanguage();
  void OnOpenPopup() { AdaptContentSize(); }

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;
  Routine AdaptContentSizeLater();

  std::vector<Ref<ContentSizeFitter>> allContentSizeFitters;  // innermost first, contentSizeFitter last
};

}  // namespace Orvane
