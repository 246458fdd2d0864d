/*
 * Loads the banner's picture, with a default to fall back on, and lets the loader's completion
 * callback call Show, which uncovers the banner.
 */
#include "Orvane/CrossPromo/CrossPromoStoreFeatured.h"

#include "Engine/Core/Log.h"
#include "Engine/Net/ImageLoader.h"

namespace Orvane::CrossPromo {

void CrossPromoStoreFeatured::LoadPicture() {
  const std::string url = Game().m_featuredSpriteURL;
  const auto report = [url](const std::string&) {
    Log::Warning("[ORV-CrossPromo] Game featured not retrieved: {} - FAIL", url);
  };
  ImageLoader::Load(*m_gameIcon, {url, Utilities::GetDefaultFeatured(), report, [this] { Show(); }});
}

}  // namespace Orvane::CrossPromo
