// The parents' area: links to the maker's other apps, its profiles, its web site and privacy policy, and a button to
// rate the app. Every link first tells the ad system that the app is about to be left, so that no app-open ad greets
// the return.
#pragma once

#include <array>
#include <string>

#include "Engine/UI/Button.h"
#include "Orvane/Popups/Popup.h"
#include "Sdk/MakerAddresses.h"

namespace Orvane {

class ParentalPanel : public Component {
 public:
  enum class SocialMediaNetwork { INSTAGRAM, TIKTOK, FACEBOOK, TWITTER };
  static constexpr int kSocialMediaNetworks = 4;

  Ref<Popup> popup;
  Ref<Button> moreGamesButton, closeButton;
  std::array<Ref<Button>, kSocialMediaNetworks> socialMediaButtons;  // in the order of SocialMediaNetwork

  std::string URL_MORE_Android = MakerAddresses::kKaveloPage;
  std::string URL_MORE_IOS = MakerAddresses::kIosKaveloPage;  // unread on this platform
  std::string URL_KAVELO = MakerAddresses::kWebSite;
  std::string URL_PRIVACY = MakerAddresses::kPrivacyPolicy;
  std::array<std::string, kSocialMediaNetworks> RRSS_URL{
      // "redes sociales": the social networks
      MakerAddresses::kSocialProfiles[0], MakerAddresses::kSocialProfiles[1], MakerAddresses::kSocialProfiles[2],
      MakerAddresses::kSocialProfiles[3]};

  const std::string& URL_MOREGAMES() const { return URL_MORE_Android; }

  void ClickMoreGames() { OpenURL(URL_MORE_Android); }
  void OpenRRSS(SocialMediaNetwork network) { OpenURL(RRSS_URL.at(static_cast<std::size_t>(network))); }
  void OpenKavelo() { OpenURL(URL_KAVELO); }
  void OpenPrivacy() { OpenURL(URL_PRIVACY); }
  void ClickRateApp();
  // Only web addresses are opened.
  static void OpenURL(const std::string& url);

 private:
  void OnCreate() override;
};

}  // namespace Orvane
