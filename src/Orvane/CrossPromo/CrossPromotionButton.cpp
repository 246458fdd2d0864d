/*
 * Puts the built-in picture and link on the button, then swaps in a promoted pair once remote
 * configuration is ready and the picture has loaded. Init runs at once or on Firebase's
 * initialization event, and the subclass's GetRemoteConfigInfo picks the pair; with no result the
 * defaults stay.
 */
#include "Orvane/CrossPromo/CrossPromotionButton.h"

#include "Engine/Host/Application.h"
#include "Engine/Net/ImageLoader.h"
#include "Orvane/Ads/Core/AdsManager.h"
#include "Orvane/Events/FirebaseManager.h"
#include "Sdk/Providers.h"

namespace Orvane {
namespace {

std::string Trimmed(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
  // Text that is all white space ends up empty: the clamp keeps this cut in range, and npos + 1
  // wraps to 0 below.
  text.remove_prefix(std::min(text.find_first_not_of(kWhiteSpace), text.size()));
  return std::string(text.substr(0, text.find_last_not_of(kWhiteSpace) + 1));
}

}  // namespace

void CrossPromotionButton::OnFirstFrame() {
  image->sprite = default_sprite;
  link = default_link();
  button->onClick.Add(*this, &CrossPromotionButton::OpenLink);

  auto* firebase = FirebaseManager::Instance();
  if (!firebase) return;
  if (firebase->IsInitialized()) return Init();
  firebase->OnInitializationPass.Add(*this, &CrossPromotionButton::Init);
}

void CrossPromotionButton::Init() {
  if (const auto promotion = GetRemoteConfigInfo()) DownloadImageCached(promotion->link, promotion->img_url);
}

void CrossPromotionButton::DownloadImageCached(std::string_view promotedLink, std::string_view img_url) {
  // Should the load finish after Init's strings or the button are gone, the callback still owns
  // its copy of the link and checks the button first.
  const auto promote = [self = Ref<CrossPromotionButton>(this), promoted = Trimmed(promotedLink)] {
    if (self) self->link = promoted;
  };
  ImageLoader::Load(*image, {.url = Trimmed(img_url), .onLoaded = promote});
}

// Coming back from the link is no occasion for an app-open ad.
void CrossPromotionButton::OpenLink() {
  if (auto* ads = AdsManager::Instance()) ads->SetAppPausedInternally();
  Application::OpenUrl(link);
}

std::string CrossPromotionButton::RemoteText(const std::string& key) { return Sdk::Get<Sdk::Firebase>().GetValue(key); }

}  // namespace Orvane
