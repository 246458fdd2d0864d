// Makes a button ask for a rating, with no app-open ad to greet the player's return.
#pragma once

#include "Engine/UI/Button.h"
#include "Orvane/Ads/Core/AdsManager.h"
#include "Orvane/Rate/RateNativo.h"

namespace Orvane {

class RateButton : public Component {
 public:
  Ref<Button> button;

 private:
  void OnCreate() override { button->onClick.Add(*this, Rate); }

  static void Rate() {
    AdsManager::Instance()->SetAppPausedInternally();
    RateNativo::Instance()->Rate();
  }
};

}  // namespace Orvane
