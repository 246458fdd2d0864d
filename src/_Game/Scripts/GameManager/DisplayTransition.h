// Plays or withholds a transition overlay's art, by the kind of the last scene change.
#pragma once

#include "Engine/Core/Component.h"

// Needs an Image and an Animator on its object.
class DisplayTransition : public Component {
 public:
  bool isSplash = false;  // the opening overlay, shown only on the first menu of a run

  void SetElementsActive(bool active);
  void SetExit();

 private:
  void OnEnable() override;
};
