// Rasterised glyphs, packed together into a few textures. Private to the engine.
#pragma once

#include <map>
#include <tuple>

#include "Engine/Graphics/Atlas.h"

namespace Engine {

class GlyphCache {
 public:
  struct Entry {
    SharedTexture page;  // null for a blank
    Rect region;         // fractions of the page, from its bottom left
    Rect rect;           // from the pen, as fractions of the text size
  };

  explicit GlyphCache(SDL_Renderer& renderer) : atlas_(renderer, kPageSide) {}

  const Entry& Get(char32_t character, float pixelSize, float spread);

  // Starts afresh once the glyphs have filled too many pages. Only between frames.
  void Trim();

 private:
  static constexpr int kPageSide = 768;
  Atlas atlas_;  // of their own, as they outlive a scene's pictures
  std::map<std::tuple<char32_t, int, float>, Entry> entries_;
  int pagesBefore_ = 0;  // those made before the last fresh start
};

}  // namespace Engine
