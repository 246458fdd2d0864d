// A stick on the screen. It takes a finger that touches its collider, and its knob follows that finger until it lifts.
#pragma once

#include "Engine/Graphics/Image.h"
#include "Engine/Input/Input.h"

class Ctrl_JoyStick : public Component {
 public:
  Ref<Image> imgPalo;        // the knob
  bool pulsando = false;     // a finger holds it
  float movMax = 35;         // how far the knob travels
  float movX = 0, movY = 0;  // from -1 to 1, along the stick's own axes
  Touch touchAct;            // the finger that holds it

 private:
  void OnFrame() override;
  void FollowFinger();
  void LookForFinger();
  void PutKnob(Vec2 offset);
  Vec2 InWorld(Vec2 screenPoint) const;
};
