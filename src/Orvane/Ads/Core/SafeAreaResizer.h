// Stretches its object, a child of a canvas, over the screen's safe area.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Core/Math.h"

namespace Orvane {

class SafeAreaResizer : public Component {
 private:
  void OnCreate() override { Refresh(); }
  void OnFrame() override { Refresh(); }
  void Refresh();

  Rect LastSafeArea;
};

}  // namespace Orvane
