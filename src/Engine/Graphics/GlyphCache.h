// Rasterised glyphs, packed in rows on a few large textures. Private to the engine.
#pragma once

#include <map>
#include <tuple>

#include "Engine/Graphics/SdlHandles.h"

class GlyphCache {
 public:
  struct Entry {
    SDL_Texture* page = nullptr;  // null for a blank
    Rect region;                  // fractions of the page, from its bottom left
    Rect rect;                    // from the pen, as fractions of the text size
  };

  explicit GlyphCache(SDL_Renderer& renderer) : renderer_(renderer) {}

  const Entry& Get(char32_t character, float pixelSize, float spread);

  // Starts afresh once the pages have grown too many. Only between frames.
  void Trim();

 private:
  glm::ivec2 Allocate(int width, int height);

  SDL_Renderer& renderer_;
  std::map<std::tuple<char32_t, int, float>, Entry> entries_;
  std::vector<SdlHandle<SDL_Texture>> pages_;
  glm::ivec2 cursor_{};
  int rowHeight_ = 0;
};
