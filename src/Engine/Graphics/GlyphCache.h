// Rasterised glyphs, packed with the sprites. Private to the engine.
#pragma once

#include <map>
#include <tuple>

#include "Engine/Graphics/Atlas.h"

class GlyphCache {
 public:
  struct Entry {
    SharedTexture page;  // null for a blank
    Rect region;         // fractions of the page, from its bottom left
    Rect rect;           // from the pen, as fractions of the text size
  };

  explicit GlyphCache(Atlas& atlas) : atlas_(atlas) {}

  const Entry& Get(char32_t character, float pixelSize, float spread);

  // Starts afresh once the glyphs have grown too many. Only between frames.
  void Trim();

 private:
  Atlas& atlas_;
  std::map<std::tuple<char32_t, int, float>, Entry> entries_;
  std::size_t pixels_ = 0;  // of the glyphs held
};
