// A debug button that asks for an interstitial. The phase and the gap between ads hold for it too.
#pragma once

#include "Engine/UI/Button.h"
#include "Orvane/Ads/Core/AdsManager.h"

namespace Orvane::DEBUG {

class ShowInterstitialButton : public Component {
 public:
  Ref<Button> button;

 private:
  void OnCreate() override {
    button->onClick.Add(*this, [] { AdsManager::Instance()->ShowInterstitial(); });
  }
};

}  // namespace Orvane::DEBUG
