// Lets its object's button answer only while an ad of one format is loaded. What a click does is up to the scene.
#pragma once

#include "Engine/UI/Button.h"
#include "Orvane/Ads/Core/AdTypes.h"

namespace Orvane {

class ButtonAdFormat : public Component {
 public:
  explicit ButtonAdFormat(AdFormat format = AdFormat::Count) : _adFormat(format) {}

  AdFormat _adFormat;  // with NONE or Count the button never answers
  bool _loadOnStart = true;
  Event<> onLoaded, onShown;

  void OnAdLoaded();
  void OnAdShown();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;

  Ref<Button> _button;
};

}  // namespace Orvane
