// Plays a library sound when its object's button is clicked.
#pragma once

#include <string>

#include "Engine/Core/Component.h"

namespace Orvane {

class OnClickSound : public Component {
 public:
  std::string audioName;

  void PlayClickSound();

 private:
  void OnCreate() override;
};

}  // namespace Orvane
