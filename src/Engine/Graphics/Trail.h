// A ribbon along the path that its object has just taken. Disabling it wipes it.
#pragma once

#include <deque>

#include "Engine/Core/Color.h"
#include "Engine/Graphics/Visual.h"

// Colours along a line from 0 to 1, in that order.
struct Gradient {
  struct Stop {
    float time;
    Color color;
  };
  std::vector<Stop> stops{{0, kWhite}, {1, kClear}};

  Color At(float time) const;
};

class Trail : public Visual {
 public:
  // The width is in world units, and tapers to nothing over `lifetime` seconds.
  Trail(float width, float lifetime, Gradient gradient = {})
      : width(width), lifetime(lifetime), gradient(std::move(gradient)) {}

  float width, lifetime;
  Gradient gradient;  // from the object to the trail's end

  // For when the object jumps to another place.
  void Clear() { points_.clear(); }

  void Draw(Painter& painter) const override;

 private:
  struct Point {
    Vec2 position;
    double time;
  };

  void OnDisable() override { Clear(); }
  void OnLateFrame() override;

  std::deque<Point> points_;  // newest first
};
