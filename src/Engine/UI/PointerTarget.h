// Takes the fingers that land on its object's rectangle. On its own it only keeps them from what lies behind.
#pragma once

#include "Engine/Graphics/Visual.h"
#include "Engine/Input/Input.h"

// Pictures and labels never take a finger. Scripts that read Input::Touches see every finger regardless.
class PointerTarget : public Visual {
 public:
  // Still answers while Pointers are disabled.
  bool alwaysLive = false;

  virtual void OnPointerDown(const Touch&) {}

  // Follows every OnPointerDown, even if the object is inactive by then. A click is a finger lifted on the target.
  virtual void OnPointerUp(const Touch&, bool /*click*/) {}

  // A target that drags is also told of the fingers on its descendants, and takes one away from them once it moves.
  virtual bool Drags() const { return false; }
  virtual void OnDrag(const Touch&) {}
  virtual void OnWheel(float /*notches*/) {}
};
