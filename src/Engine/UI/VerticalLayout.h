// Stacks its object's active children from the top, each centred at its own size, and makes the object as tall.
#pragma once

#include "Engine/Core/GameObject.h"

class VerticalLayout : public Component {
 public:
  struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
  };

  Padding padding;
  float spacing = 0;

  // Done every frame anyway; for those who need the result at once.
  void Arrange();

 private:
  void OnLayout() override { Arrange(); }
};
