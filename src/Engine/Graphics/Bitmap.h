// Pixels in memory. These functions are safe on any thread.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Engine/Core/Math.h"

struct Pixel {
  std::uint8_t r, g, b, a;
};

// A part of a picture, in fractions of the whole as `Bitmap::content`. A solid tile is opaque throughout, and so is
// everything that filtering reads for it.
struct Tile {
  Rect rect;
  bool solid = false;
};

struct Bitmap {
  Bitmap() = default;
  Bitmap(int width, int height, Pixel fill = {}) : width(width), height(height), pixels(width * height, fill) {}

  int width = 0, height = 0;
  std::vector<Pixel> pixels;  // rows from the top, straight alpha unless premultiplied

  // The part of the whole picture that these pixels cover, in fractions from its bottom left.
  Rect content = kUnitRect;

  Pixel& At(int x, int y) { return pixels[y * width + x]; }
  const Pixel& At(int x, int y) const { return pixels[y * width + x]; }
  Vec2 Size() const { return Vec2(width, height); }
  bool Opaque() const;

  // The largest upright rectangle of opaque pixels, less a pixel all round, so that filtering inside it never reaches
  // a clear one. In fractions of the whole picture, as `content`; empty if there is none.
  Rect SolidPart() const;
  // The same for the pixels of one opaque colour, that of the middle pixel: the middle of a panel, which can be
  // filled with that colour instead of textured. Nothing if the middle pixel is not opaque.
  std::optional<std::pair<Rect, Pixel>> FlatPart() const;

  // Where there is anything to see, in a few upright tiles, so that a large picture need not be drawn where it is
  // clear, nor blended where it is opaque. Empty when one tile would do as well.
  std::vector<Tile> Tiles() const;

  // Each colour times its alpha, as textures take it.
  void Premultiply();

  // Without its clear margins, which would cost memory and filling for nothing.
  Bitmap Trimmed() const;

  // At most this size, keeping its proportions: each new pixel is the average of those it covers, weighed by their
  // alpha so that clear pixels lend no colour to an edge. Never larger than it was.
  Bitmap Shrunk(Vec2 most) const;
  // The same to at most this many pixels in all.
  Bitmap ShrunkTo(std::size_t pixelCount) const;
};

// Empty if the text is no SVG. A drawing of `size` comes out `scale` times as large.
Bitmap RasteriseSvg(const std::string& svg, Vec2 size, float scale);
