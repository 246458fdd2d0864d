// The base of what travels down a lane, from right to left as its player sees it.
#pragma once

#include "Engine/Core/GameObject.h"

namespace Submarino {

class ScrollingPiece : public Component {
 public:
  float fVel = 1;               // local units a second
  int minY = -280, maxY = 280;  // its height is drawn from the first up to but not including the second

 protected:
  static constexpr float kStartX = 1000;

  int RandomHeight() const;

  // Starts at a random height, and moves for as long as play runs.
  void OnFirstFrame() override;
  void OnFrame() override;
};

}  // namespace Submarino
