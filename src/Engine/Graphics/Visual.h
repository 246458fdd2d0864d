// The base of every component that takes up room on the screen: to be seen, to be touched, or to shape those below.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "Engine/Core/GameObject.h"
#include "Engine/Graphics/Sprite.h"

class Camera;
class Painter;

// What an object passes on to those below it.
struct Surroundings {
  int sortingOrder = 0;
  float opacity = 1;
  float restScale = 1;  // world units to a local one, with no pose applied
  bool onCanvas = false;
  bool takesFingers = true;
  const Camera* canvasCamera = nullptr;
  std::optional<Rect> clip;  // in the world
};

// Takes a sprite and the local units that each of its reference pixels spans.
using ArtRequest = std::function<void(const Sprite& sprite, float unitsPerPixel)>;

class Visual : public Component {
 public:
  virtual void Shape(Surroundings&) const {}
  virtual void Draw(Painter&) const {}

  // Names the sprites that Draw will use, so that they can be rasterised ahead and side by side.
  virtual void ListArt(const ArtRequest&) const {}
};
