// Makes a button open a web page, with no app-open ad to greet the player's return.
#pragma once

#include "Engine/Host/Application.h"
#include "Engine/UI/Button.h"
#include "Orvane/Ads/Core/AdsManager.h"

namespace Orvane {

class LinkButton : public Component {
 public:
  Ref<Button> button;
  std::string url;

 private:
  void OnCreate() override { button->onClick.Add(*this, &LinkButton::Open); }

  void Open() const {
    AdsManager::Instance()->SetAppPausedInternally();
    Application::OpenUrl(url);
  }
};

}  // namespace Orvane
