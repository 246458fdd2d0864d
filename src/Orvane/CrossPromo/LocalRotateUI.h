// Turns its object steadily, as for a loading indicator.
#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

namespace Orvane::CrossPromo {

class LocalRotateUI : public Component {
 public:
  float rotationSpeed = -200;  // degrees a second; below 0 is clockwise

 private:
  void OnFrame() override {
    Object().SetLocalRotation(std::fmod(Object().LocalRotation() + rotationSpeed * Time::Delta(), 360.f));
  }
};

}  // namespace Orvane::CrossPromo
