#include "Engine/Graphics/TextureCache.h"

#include <utility>

#include "Engine/Graphics/Screen.h"

namespace Engine {

namespace {

// Level 0 is a sprite's own size; every two levels double it.
constexpr float kLevelsPerDoubling = 2;
constexpr float kAllowedBlur = 0.25f;  // of a level
constexpr float kSmallestScale = 1.f / 16, kLargestScale = 8;
constexpr float kLargestSide = 4096;

int LevelFor(float scale) {
  return std::ceil(kLevelsPerDoubling * std::log2(std::clamp(scale, kSmallestScale, kLargestScale)) - kAllowedBlur);
}

// A picture that is already pixels has no level sharper than its own size.
int LevelFor(const Sprite& sprite, float scale) {
  const int level = LevelFor(scale);
  if (sprite.Scalable()) return level;
  return std::min(level, static_cast<int>(std::ceil(kLevelsPerDoubling * std::log2(1 / Screen::Density()))));
}

float PixelScale(const Sprite& sprite, int level) {
  const Vec2 size = sprite.Size();
  return std::min(Screen::Density() * std::exp2(level / kLevelsPerDoubling), kLargestSide / std::max(size.x, size.y));
}

}  // namespace

const Texture& TextureCache::Get(const Sprite& sprite, float scale) {
  Entry& entry = Find(sprite, scale);
  if (entry.pending.valid()) entry.texture = Upload(std::exchange(entry.pending, {}).get());
  return entry.texture;
}

void TextureCache::DropUnsurveyed() {
  for (auto& [name, levels] : sprites_) {
    std::erase_if(levels, [this](const auto& level) { return level.second.survey != survey_; });
  }
  std::erase_if(sprites_, [](const auto& sprite) { return sprite.second.empty(); });
}

TextureCache::Entry& TextureCache::Find(const Sprite& sprite, float scale) {
  const int level = LevelFor(sprite, scale);
  auto& levels = sprites_[sprite.Name()];

  // One level sharper still shrinks cleanly, and saves rasterising again.
  auto found = levels.lower_bound(level);
  if (found == levels.end() || found->first > level + 1) {
    // Deferred work runs on whichever thread waits for it first, so drawing never queues behind other requests.
    const auto rasterise = [bitmap = sprite.Rasteriser(PixelScale(sprite, level))] {
      Rasterised done{bitmap()};
      done.solid = done.bitmap.SolidPart();
      done.tiles = done.bitmap.Tiles();
      done.opaque = done.bitmap.Opaque();
      done.flat = done.bitmap.FlatPart();
      done.bitmap.Premultiply();
      return done;
    };
    const auto pending = std::async(std::launch::deferred, rasterise).share();
    workers_.Add([pending] { pending.wait(); });
    found = levels.emplace(level, Entry{pending}).first;
  }
  found->second.survey = survey_;
  return found->second;
}

Texture TextureCache::Upload(const Rasterised& rasterised) {
  const Bitmap& bitmap = rasterised.bitmap;
  if (bitmap.pixels.empty()) return {};
  if (std::exchange(newFrame_, false)) atlas_.StartPage();
  Texture texture{atlas_.Place(bitmap), bitmap.content, rasterised.solid, rasterised.tiles, rasterised.opaque};
  if (const auto& flat = rasterised.flat) {
    const auto [r, g, b, a] = flat->second;
    texture.flat = flat->first;
    texture.flatColor = Color{r / 255.f, g / 255.f, b / 255.f, 1};
  }
  return texture;
}

}  // namespace Engine
