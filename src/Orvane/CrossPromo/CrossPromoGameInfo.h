// What the screens need to show one promoted game.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "Engine/Core/Color.h"

namespace Orvane::CrossPromo {

struct CrossPromoGameInfo {
  enum Link { kBannerLink, kStoreLink };

  std::string m_bundle = "MissingGameBundle";
  std::vector<std::string> m_iconSpritesURLs;  // two or more are the frames of an animation
  std::array<std::string, 2> m_links;
  Color m_color;
  int m_indexInRetrievedList = 0;
  bool m_hasIcon = false;

  // Chosen by the store, in the language of the first visit that features this game.
  std::string m_featuredSpriteURL;
  bool m_isFeaturedReady = false;
};

}  // namespace Orvane::CrossPromo
