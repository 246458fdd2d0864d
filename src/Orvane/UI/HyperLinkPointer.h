// Opens the link that is clicked in the rich-text label of its object.
#pragma once

#include "Engine/UI/PointerTarget.h"

class HyperLinkPointer : public PointerTarget {
 public:
  void OnPointerUp(const Touch& touch, bool click) override;
};
