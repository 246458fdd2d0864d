// Switches its object off unless the app is built for one of the platforms ticked here.
#pragma once

#include "Engine/Core/Component.h"

namespace Orvane {

class ActivateOnBuildTarget : public Component {
 public:
  bool android = false;  // the Linux build follows this one too
  bool iOS = false;
  bool webGL = false;

 private:
  void OnCreate() override;
};

}  // namespace Orvane
