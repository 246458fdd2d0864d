// Small pictures packed together into shared textures, so that a frame switches texture less often. Private to the
// engine.
#pragma once

#include <memory>

#include "Engine/Graphics/SdlHandles.h"

namespace Engine {

using SharedTexture = std::shared_ptr<SDL_Texture>;

// Where a picture went: its texture, and the part of it that it fills, in fractions from the bottom left.
struct Placed {
  SharedTexture texture;
  Rect area = kUnitRect;
};

class Atlas {
 public:
  // Pages are square, each twice the last up to `largestPage` pixels a side, so that a few pictures take little room
  // and many take few pages.
  Atlas(SDL_Renderer& renderer, int largestPage) : renderer_(renderer), largestPage_(largestPage) {}

  // Premultiplied pixels. A picture too large to share goes into a texture of its own. A page lives as long as a
  // picture on it, or while it is being filled. Nothing, if the GPU has no room.
  Placed Place(const Bitmap& bitmap);

  // What comes next goes on a new page.
  void StartPage() { page_.reset(); }

  int PagesMade() const { return pagesMade_; }

 private:
  glm::ivec2 Allocate(glm::ivec2 size);

  SDL_Renderer& renderer_;
  int largestPage_, side_ = 0, pagesMade_ = 0;
  SharedTexture page_;
  glm::ivec2 cursor_{};  // pixels, from the page's top left
  int rowHeight_ = 0;
};

}  // namespace Engine
