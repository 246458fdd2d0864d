// A promo button whose link and picture are the values of two remote keys.
#pragma once

#include "Orvane/CrossPromo/CrossPromotionButton.h"

namespace Orvane {

class SingleCrossPromotionButton : public CrossPromotionButton {
 public:
  // The names of the keys.
  struct CrossPromoData {
    std::string m_link, m_image;
  };

  CrossPromoData m_crossPromo_Android;

  const CrossPromoData& m_crossPromo() const { return m_crossPromo_Android; }

 private:
  // A missing key reads as empty text, which loads no picture and so leaves the defaults.
  std::optional<Promotion> GetRemoteConfigInfo() override {
    return Promotion{RemoteText(m_crossPromo().m_link), RemoteText(m_crossPromo().m_image)};
  }
};

}  // namespace Orvane
