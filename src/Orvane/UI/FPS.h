// Shows in a label how many frames like the last one would fit in a second.
#pragma once

#include "Engine/Graphics/Label.h"

namespace Orvane {

class FPS : public Component {
 public:
  Ref<Label> _fps;

 private:
  void OnFrame() override;
};

}  // namespace Orvane
