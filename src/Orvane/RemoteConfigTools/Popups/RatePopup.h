// The remote popup that asks for a rating. Once answered, by rating or by "not again", it never opens again.
#pragma once

#include <vector>

#include "Engine/UI/Button.h"
#include "Orvane/RemoteConfigTools/Popups/RemoteConfigPopup.h"

namespace Orvane {

class RatePopup : public RemoteConfigPopup {
 public:
  static constexpr const char* PP_RateShown = "RateShown";  // 1: answered

  Ref<Button> rateButton;
  Ref<Button> notShowAgainButton;
  std::vector<Ref<Button>> closeButtons;  // these only close it, so it may come again

  void Rate();
  void CloseForever();
  static bool IsShown();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
};

}  // namespace Orvane
