#include "Engine/Graphics/GlyphCache.h"

#include <utility>

#include "Engine/Graphics/Typeface.h"

namespace {

constexpr int kPageSide = 768;
constexpr std::size_t kMostPages = 4;
constexpr float kSmallestSize = 6, kLargestSize = 400;
constexpr float kSizesPerDoubling = 4;

int StandardSize(float pixelSize) {
  const float steps = kSizesPerDoubling * std::log2(std::clamp(pixelSize, kSmallestSize, kLargestSize));
  return std::lround(std::exp2(std::ceil(steps) / kSizesPerDoubling));
}

}  // namespace

const GlyphCache::Entry& GlyphCache::Get(char32_t character, float pixelSize, float spread) {
  const int size = StandardSize(pixelSize);
  const auto [found, isNew] = entries_.try_emplace({character, size, spread});
  Entry& entry = found->second;
  if (!isNew) return entry;

  const auto [bitmap, rect] = Typeface::Rasterise(character, size, spread * size);
  if (bitmap.pixels.empty() || std::max(bitmap.width, bitmap.height) > kPageSide) return entry;

  const glm::ivec2 corner = Allocate(bitmap.width, bitmap.height);
  const SDL_Rect area{corner.x, corner.y, bitmap.width, bitmap.height};
  SDL_UpdateTexture(pages_.back().get(), &area, bitmap.pixels.data(), bitmap.width * sizeof(Pixel));

  // Half a pixel in from the glyph's clear rim, so that filtering never reaches its neighbours.
  const Vec2 bottomLeft(area.x, kPageSide - area.y - area.h);
  entry = {pages_.back().get(),
           {(bottomLeft + 0.5f) / float(kPageSide), (bottomLeft + bitmap.Size() - 0.5f) / float(kPageSide)},
           {(rect.min + 0.5f) / float(size), (rect.max - 0.5f) / float(size)}};
  return entry;
}

void GlyphCache::Trim() {
  if (pages_.size() <= kMostPages) return;
  entries_.clear();
  pages_.clear();
}

glm::ivec2 GlyphCache::Allocate(int width, int height) {
  if (cursor_.x + width > kPageSide) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0)};
  if (pages_.empty() || cursor_.y + height > kPageSide) {
    pages_.emplace_back(
        SDL_CreateTexture(&renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, kPageSide, kPageSide));
    SDL_SetTextureScaleMode(pages_.back().get(), SDL_ScaleModeLinear);
    cursor_ = {};
    rowHeight_ = 0;
  }
  rowHeight_ = std::max(rowHeight_, height);
  return std::exchange(cursor_, cursor_ + glm::ivec2{width, 0});
}
