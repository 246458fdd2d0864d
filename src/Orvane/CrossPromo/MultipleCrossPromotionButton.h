// A promo button that draws one app from a weighted remote list, and reports taps on it.
#pragma once

#include <vector>

#include "Orvane/CrossPromo/CrossPromotionButton.h"

namespace Orvane {

class MultipleCrossPromotionButton : public CrossPromotionButton {
 public:
  // The fields are the JSON keys.
  struct CrossPromotionJson {
    std::string link, img;
    int prob = 0;        // its weight in the draw
    std::string nombre;  // the app's name, for analytics
  };

  std::string remoteConfig_key_android;

  const std::string& remoteConfig_key() const { return remoteConfig_key_android; }

  void OpenLink() override;

  // The entry on which `u`, from 0 up to 1, falls when the weights lie end to end, lightest first. There must be one.
  static CrossPromotionJson Pick(std::vector<CrossPromotionJson> crossPromotions, float u);

 private:
  std::optional<Promotion> GetRemoteConfigInfo() override;

  std::optional<CrossPromotionJson> currentCrossPromotion;
};

}  // namespace Orvane
