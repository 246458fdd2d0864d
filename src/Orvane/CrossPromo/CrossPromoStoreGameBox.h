// One cell of the store: a square icon with the title under it.
#pragma once

#include "Orvane/CrossPromo/CrossPromoStoreElement.h"

namespace Orvane::CrossPromo {

class CrossPromoStoreGameBox : public CrossPromoStoreElement {
 public:
  void Show() override {
    AnimateIcon();
    CrossPromoStoreElement::Show();
  }

 private:
  void LoadPicture() override {
    LoadIcon([this] { Show(); });
  }
  float NameShare() const override { return 1 - Object().Size().x / Object().Size().y; }
};

}  // namespace Orvane::CrossPromo
