// One icon of the bar. Its object carries a CanvasGroup that starts out transparent.
#pragma once

#include "Orvane/CrossPromo/CrossPromoGameBox.h"

namespace Orvane::CrossPromo {

class CrossPromoBarGameBox : public CrossPromoGameBox {
 public:
  static constexpr int kAttentionOrder = 20;  // over its neighbours

  CrossPromoBarGameBox& Initialize(int index, Utilities::BannerGameClickAction redirectTo);
  void LoadData() { LoadIcon(); }
  void Show();

  // Pulses and sways from now on.
  void DrowAttention();

  void Click() const;

 private:
  Routine CR_FadeIn(float duration);

  Utilities::BannerGameClickAction m_redirectTo = Utilities::BannerGameClickAction::STORE;
};

}  // namespace Orvane::CrossPromo
