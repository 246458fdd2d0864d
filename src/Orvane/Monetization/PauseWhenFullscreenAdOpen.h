// Suspends the game while an ad of one of the listed formats is on screen.
#pragma once

#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Host/Device.h"
#include "Orvane/Ads/Core/AdTypes.h"

namespace Orvane {

class PauseWhenFullscreenAdOpen : public Component {
 public:
  std::vector<Platform> platforms{Platform::IPhone};  // on any other it does nothing
  std::vector<AdFormat> formats;

 private:
  void OnFirstFrame() override;
};

}  // namespace Orvane
