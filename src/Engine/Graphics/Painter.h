// What a Visual draws with, in its object's own space.
#pragma once

#include <span>

#include "Engine/Core/Color.h"
#include "Engine/Graphics/Sprite.h"

struct Vertex {
  Vec2 position;
  Color color;
};

// A corner of a triangle that shows part of a sprite: `uv` is in fractions of it, from its bottom left.
struct MeshVertex {
  Vec2 position;
  Vec2 uv;
  Color color;
};

// A sprite, or a part of one, and where it goes.
struct Stamp {
  Rect rect;
  Color color;
  float unitsPerPixel;      // as given to ListArt
  Rect region = kUnitRect;  // fractions of the sprite
  Transform transform;      // applied to `rect`
  // Shown upright, a texel to a pixel, a stamp is moved by less than a pixel so that its texels fall on whole pixels,
  // which draws it sharper and cheaper. The cells of a tiled picture move together, those of a sliced one not at all,
  // as its middle is stretched and its edges are not.
  enum class Snap { Alone, WithTheOthersBefore, Never } snap = Snap::Alone;
};

class Painter {
 public:
  virtual void DrawSprite(const Sprite& sprite, const Stamp& stamp) = 0;

  // Three vertices to a triangle.
  virtual void DrawTriangles(std::span<const Vertex> vertices) = 0;
  // The same, textured with a sprite shown at `unitsPerPixel` as given to ListArt.
  virtual void DrawMesh(const Sprite& sprite, float unitsPerPixel, std::span<const MeshVertex> vertices) = 0;

  // One character standing on `pen`, thickened all round by `spread` times its size.
  virtual void DrawGlyph(char32_t character, Vec2 pen, float size, float spread, const Color& color) = 0;

  // Shades evenly from `bottom` to `top`.
  virtual void Fill(const Rect& rect, const Color& bottom, const Color& top) {
    const Vertex a{rect.min, bottom}, b{rect.PointAt({1, 0}), bottom}, c{rect.max, top}, d{rect.PointAt({0, 1}), top};
    DrawTriangles({{a, b, c, a, c, d}});
  }

 protected:
  ~Painter() = default;
};
