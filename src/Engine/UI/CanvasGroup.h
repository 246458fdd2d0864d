// Dims or switches off every button on and below its object at once.
#pragma once

#include "Engine/Core/GameObject.h"

class CanvasGroup : public Component {
 public:
  bool interactable = true;

  float Alpha() const { return Object().opacity; }
  void SetAlpha(float alpha) { Object().opacity = alpha; }
};
