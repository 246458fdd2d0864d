// Sprites rasterised at about the size at which they are shown. Private to the engine.
#pragma once

#include <future>
#include <map>
#include <unordered_map>

#include "Engine/Core/Color.h"
#include "Engine/Graphics/Atlas.h"
#include "Engine/Graphics/Sprite.h"
#include "Engine/Graphics/WorkerPool.h"

namespace Engine {

struct Texture {
  Placed placed;            // no texture for a picture with nothing in it
  Rect content;             // the part of the sprite that the picture covers
  Rect solid;               // a part of the sprite where it is opaque, if it is not all
  std::vector<Tile> tiles;  // where a large picture holds anything, if drawing them saves filling
  bool opaque = false;
  Rect flat;  // a part of the sprite all in `flatColor`, which a plain fill draws for less
  Color flatColor;
};

// `scale` is always the screen's reference pixels to one of the sprite's.
class TextureCache {
 public:
  explicit TextureCache(SDL_Renderer& renderer) : atlas_(renderer, kLargestPage) {}

  // Starts rasterising on another thread, unless the texture is there or on its way.
  void Request(const Sprite& sprite, float scale) { Find(sprite, scale); }

  // Waits for the texture if need be.
  const Texture& Get(const Sprite& sprite, float scale);

  // What a frame brings goes on a page of its own, so that it never waits for the GPU to finish with a page that the
  // last frame drew from.
  void BeginFrame() { newFrame_ = true; }

  // Frees what was neither requested nor used between these two calls.
  void BeginSurvey() { ++survey_; }
  void DropUnsurveyed();

  void Clear() { sprites_.clear(); }

 private:
  static constexpr int kLargestPage = 512;

  struct Rasterised {
    Bitmap bitmap;
    Rect solid;
    std::vector<Tile> tiles;
    bool opaque = false;
    std::optional<std::pair<Rect, Pixel>> flat;
  };
  struct Entry {
    std::shared_future<Rasterised> pending;
    Texture texture;
    int survey = 0;
  };

  Entry& Find(const Sprite& sprite, float scale);
  Texture Upload(const Rasterised& rasterised);

  Atlas atlas_;
  std::unordered_map<std::string, std::map<int, Entry>> sprites_;  // by name, then by level of detail
  int survey_ = 0;
  bool newFrame_ = true;
  WorkerPool workers_;
};

}  // namespace Engine
