// The store's banner: one game's wide picture with the title under it.
#pragma once

#include "Orvane/CrossPromo/CrossPromoStoreElement.h"

namespace Orvane::CrossPromo {

class CrossPromoStoreFeatured : public CrossPromoStoreElement {
 public:
  static constexpr float kNameShare = 0.2f;

  // Whether its own picture shows, and not the default one.
  bool HasFeatured() const { return m_gameIcon->sprite && m_gameIcon->sprite != Utilities::GetDefaultFeatured(); }

 private:
  void LoadPicture() override;
  float NameShare() const override { return kNameShare; }
};

}  // namespace Orvane::CrossPromo
