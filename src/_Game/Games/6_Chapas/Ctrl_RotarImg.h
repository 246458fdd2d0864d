// Turns its object for ever, whatever the match is doing.
#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Time.h"

namespace Chapas {

class Ctrl_RotarImg : public Component {
 public:
  float fRotVel = 10;  // degrees a second

 private:
  void OnFrame() override {
    Object().SetLocalRotation(std::fmod(Object().LocalRotation() + fRotVel * Time::Delta(), 360.f));
  }
};

}  // namespace Chapas
