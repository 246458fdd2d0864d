/*
 * Fits the canvas object to its camera's view on enabling, on layout and on a change of camera.
 * Canvas and Mask pass their settings on by filling in Surroundings.
 */
#include "Engine/UI/Canvas.h"

void Canvas::SetCamera(Camera* camera) {
  camera_ = camera;
  Fit();
}

void Canvas::Shape(Surroundings& surroundings) const {
  surroundings.onCanvas = true;
  surroundings.takesFingers = takesFingers;
  surroundings.canvasCamera = WorldCamera();
}

void Canvas::Fit() {
  const View view = Camera::ViewOf(WorldCamera());
  // The size is in pixels and the scale turns it into world units: 800 pixels at 100 per unit span
  // 8 units.
  Object().SetPlace({.at = view.center,
                     .size = view.viewport.Size(),
                     .rotation = view.rotation,
                     .scale = Vec2(1 / view.pixelsPerUnit)});
}

GameObject& AddCanvas(GameObject& parent, Camera* camera, int sortingOrder) {
  GameObject& object = parent.AddChild("Canvas");
  object.layer = kUiLayer;
  object.sortingOrder = sortingOrder;
  object.Add<Canvas>().SetCamera(camera);
  return object;
}

void Mask::Shape(Surroundings& surroundings) const {
  const Rect bounds = Object().ToWorld().Bounds(Object().LocalRect());
  // Nested masks leave only their common part; the outermost one starts from its own bounds.
  surroundings.clip = surroundings.clip.value_or(bounds).Intersection(bounds);
}
