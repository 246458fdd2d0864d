// What a Visual draws with, in its object's own space.
#pragma once

#include <span>

#include "Engine/Core/Color.h"
#include "Engine/Graphics/Sprite.h"

struct Vertex {
  Vec2 position;
  Color color;
};

// A sprite, or a part of one, and where it goes.
struct Stamp {
  Rect rect;
  Color color;
  float unitsPerPixel;      // as given to ListArt
  Rect region = kUnitRect;  // fractions of the sprite
  Transform transform;      // applied to `rect`
};

class Painter {
 public:
  virtual void DrawSprite(const Sprite& sprite, const Stamp& stamp) = 0;

  // Three vertices to a triangle.
  virtual void DrawTriangles(std::span<const Vertex> vertices) = 0;

  // One character standing on `pen`, thickened all round by `spread` times its size.
  virtual void DrawGlyph(char32_t character, Vec2 pen, float size, float spread, const Color& color) = 0;

  virtual void Fill(const Rect& rect, const Color& color) {
    const Vertex a{rect.min, color}, b{rect.PointAt({1, 0}), color}, c{rect.max, color}, d{rect.PointAt({0, 1}), color};
    DrawTriangles({{a, b, c, a, c, d}});
  }

 protected:
  ~Painter() = default;
};
