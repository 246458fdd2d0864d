// Makes its object a sheet of reference pixels that stands in the world in front of a camera and fills its view.
#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Visual.h"

// Only its own camera draws a canvas. Its object must have no parent that moves, turns or scales.
class Canvas : public Visual {
 public:
  // Without this, fingers pass through all that is on it.
  bool takesFingers = true;

  // With no camera, or once that is destroyed, it uses the main one.
  Camera* WorldCamera() const { return camera_ ? camera_.Get() : Camera::Main(); }
  void SetCamera(Camera* camera);

  void Shape(Surroundings& surroundings) const override;

 private:
  void OnEnable() override { Fit(); }
  void OnLayout() override { Fit(); }
  void Fit();

  Ref<Camera> camera_;
};

// The canvas has its size and place at once, so a scene can measure against it while it is being built.
GameObject& AddCanvas(GameObject& parent, Camera* camera = nullptr, int sortingOrder = 0);

// Cuts off what is drawn below its object at the object's rectangle, which must be upright on the screen.
class Mask : public Visual {
 public:
  void Shape(Surroundings& surroundings) const override;
};
