// Makes a drag begin after the same distance on every screen, however dense its pixels.
#pragma once

#include "Engine/UI/EventSystem.h"

namespace Orvane::CrossPromo {

class AdaptingEventSystemDragThreshold : public Component {
 public:
  Ref<EventSystem> eventSystem;
  int referenceDPI = 100;
  float referencePixelDrag = 8;  // at that density
  bool runOnAwake = true;

  void UpdatePixelDrag(float screenDpi) const;

  // Takes the event system of its own object, if it has none yet.
  void Reset();

 private:
  void OnCreate() override;
};

}  // namespace Orvane::CrossPromo
