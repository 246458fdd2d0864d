// Lets the app take many fingers at once, or only one.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Input/Input.h"

class Multitouch : public Component {
 public:
  bool _multiTouchEnabled = false;

 private:
  void OnCreate() override { Input::SetMultiTouch(_multiTouchEnabled); }
};
