// Everything on the screen, from back to front. Drawing and touching both go by this list, so they cannot disagree.
#pragma once

#include <vector>

#include "Engine/Graphics/Visual.h"

struct DrawItem {
  Visual* visual;
  const Camera* camera;
  int sortingOrder;
  float opacity;
  Transform toScreen;  // from the object's own space
  Rect clip;           // on the screen

  // Reference pixels to a local unit with no pose applied. Art is rasterised for this, so animation makes no more.
  float restScale;
  bool takesFingers;

  Rect ScreenRect() const { return toScreen.Bounds(visual->Object().LocalRect()); }
  bool Contains(Vec2 screenPoint) const;
};

// An object in the world appears once for each camera that shows its layer; one on a canvas, for that canvas's camera.
std::vector<DrawItem> BuildDrawList(bool includeHidden = false);
