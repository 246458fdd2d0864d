/*
 * Rounds each requested size to one of a few standard ones, so that text of similar sizes shares
 * glyphs, and rasterises a glyph only on its first request.
 */
#include "Engine/Graphics/GlyphCache.h"

#include "Engine/Graphics/Typeface.h"

namespace Engine {

namespace {

constexpr int kMostPages = 6;
constexpr float kSmallestSize = 6, kLargestSize = 400;
constexpr float kSizesPerDoubling = 4;

int StandardSize(float pixelSize) {
  // Size 100 gives 26.6 steps, rounded up to 27, and so 108 pixels.
  const float steps = kSizesPerDoubling * std::log2(std::clamp(pixelSize, kSmallestSize, kLargestSize));
  return std::lround(std::exp2(std::ceil(steps) / kSizesPerDoubling));
}

}  // namespace

const GlyphCache::Entry& GlyphCache::Get(char32_t character, float pixelSize, float spread) {
  const int size = StandardSize(pixelSize);
  const auto [found, isNew] = entries_.try_emplace({character, size, spread});
  Entry& entry = found->second;
  // A blank or failed glyph also stays as an empty entry, and is not tried again until a trim.
  if (!isNew) return entry;

  auto [bitmap, rect] = Typeface::Rasterise(character, size, spread * size);
  if (bitmap.pixels.empty()) return entry;
  bitmap.Premultiply();
  Placed placed = atlas_.Place(bitmap);
  if (!placed.texture) return entry;

  // Half a pixel in from the glyph's clear rim, so that filtering never reaches its neighbours.
  const Vec2 half = placed.area.Size() / bitmap.Size() / 2.f;
  entry = {std::move(placed.texture),
           {placed.area.min + half, placed.area.max - half},
           {(rect.min + 0.5f) / float(size), (rect.max - 0.5f) / float(size)}};
  return entry;
}

void GlyphCache::Trim() {
  if (atlas_.PagesMade() - pagesBefore_ <= kMostPages) return;
  // This ends every reference that Get has returned.
  entries_.clear();
  atlas_.StartPage();
  pagesBefore_ = atlas_.PagesMade();
}

}  // namespace Engine
