/*
 * Measures and rasterises characters with one font file opened twice: `Advance` and `Kerning` use
 * a handle of fixed size and return shares of the font size, while `Rasterise` resizes the other.
 * Were they one handle, drawing would upset the measurements.
 */
#include "Engine/Graphics/Typeface.h"

#include <unordered_map>

#include "Engine/Core/PerRun.h"
#include "Engine/Graphics/FontFile.h"

using Engine::SdlHandle;
using Engine::ToBitmap;

namespace Typeface {
namespace {

constexpr int kMeasuringSize = 1000;
constexpr Pixel kClearWhite{255, 255, 255, 0};

struct Fonts {
  SdlHandle<TTF_Font> measuring, drawing;
  int drawingSize = kMeasuringSize;
  std::unordered_map<char32_t, float> advances;

  // A font that cannot be drawn with is left out as a missing one is: text is measured as empty and draws nothing.
  Fonts() {
    TTF_Init();
    measuring = Engine::OpenFont(FONT_FILE, kMeasuringSize);
    if (measuring) drawing.reset(TTF_OpenFont(FONT_FILE, kMeasuringSize));
    for (auto* font : {&measuring, &drawing}) {
      if (*font) TTF_SetFontHinting(font->get(), TTF_HINTING_NONE);
    }
  }

  // The fonts must close before the library shuts down, and members would otherwise be destroyed
  // only after this body.
  ~Fonts() {
    measuring.reset();
    drawing.reset();
    TTF_Quit();
  }
};

// The caller must leave `reach` pixels around the centre. The edge fades over one pixel: a radius
// of 2.5 is full up to 1.5 away, half at 2 and nothing from 2.5.
void StampDisc(Bitmap& bitmap, int centerX, int centerY, int reach, float radius) {
  for (int y = -reach; y <= reach; ++y) {
    for (int x = -reach; x <= reach; ++x) {
      auto& alpha = bitmap.At(centerX + x, centerY + y).a;
      // Keeping the greater alpha lets overlapping discs merge without darkening or erasing one
      // another.
      if (alpha < 255) alpha = std::max<int>(alpha, 255 * Clamp01(radius - std::sqrt(float(x * x + y * y))));
    }
  }
}

bool IsInside(const Bitmap& glyph, int x, int y) {
  const auto solid = [&](int column, int row) {
    return column >= 0 && row >= 0 && column < glyph.width && row < glyph.height && glyph.At(column, row).a == 255;
  };
  return solid(x, y) && solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1);
}

// Rolls a disc along the glyph's edge. The result is larger by `margin` on every side.
Bitmap Thickened(const Bitmap& glyph, float spread, int margin) {
  Bitmap thick(glyph.width + 2 * margin, glyph.height + 2 * margin, kClearWhite);
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) {
      const std::uint8_t alpha = glyph.At(x, y).a;
      // Pixels inside are only copied, since the discs along the edge do all the widening.
      if (spread == 0 || IsInside(glyph, x, y)) {
        thick.At(x + margin, y + margin).a = alpha;
      } else if (alpha > 0) {
        StampDisc(thick, x + margin, y + margin, margin, spread + alpha / 255.f);
      }
    }
  }
  return thick;
}

}  // namespace

float Advance(char32_t character) {
  auto& fonts = PerRun<Fonts>();
  // A new entry starts at 0 and stays so without a font. Each character is looked up in the font
  // at most once.
  const auto [entry, isNew] = fonts.advances.try_emplace(character);
  if (isNew && fonts.measuring) {
    int advance = 0;
    TTF_GlyphMetrics32(fonts.measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &advance);
    entry->second = float(advance) / kMeasuringSize;
  }
  return entry->second;
}

float Kerning(char32_t left, char32_t right) {
  TTF_Font* font = PerRun<Fonts>().measuring.get();
  return font ? float(TTF_GetFontKerningSizeGlyphs32(font, left, right)) / kMeasuringSize : 0;
}

Glyph Rasterise(char32_t character, int pixelSize, float spread) {
  auto& fonts = PerRun<Fonts>();
  TTF_Font* font = fonts.drawing.get();
  if (!font) return {};
  // Resizes only when the size differs from the last one drawn.
  if (std::exchange(fonts.drawingSize, pixelSize) != pixelSize) TTF_SetFontSize(font, pixelSize);

  int left = 0, top = 0;
  TTF_GlyphMetrics32(font, character, &left, nullptr, nullptr, &top, nullptr);
  // The largest disc has radius `spread` + 1, so this margin holds it whole: a spread of 2 gives 3
  // for both.
  const int margin = static_cast<int>(std::ceil(spread)) + 1;
  const Bitmap whole =
      Thickened(ToBitmap(TTF_RenderGlyph32_Blended(font, character, {255, 255, 255, 255})), spread, margin);

  // The library's picture begins at the pen and the ascent, unless the glyph reaches beyond them.
  const Vec2 topLeft(std::min(left, 0) - margin, std::max(top, TTF_FontAscent(font)) + margin);
  // In pixels from the pen, with y upwards, so the picture hangs down from its top left. A glyph
  // that starts 2 left of the pen, with a margin of 3, begins at -5.
  const Rect rect{topLeft - Vec2(0, whole.height), topLeft + Vec2(whole.width, 0)};
  Glyph glyph{whole.Trimmed()};
  // Trimming cuts off empty borders, so the rectangle must shrink to the same part or the glyph
  // would be stretched.
  glyph.rect = rect.Part(glyph.bitmap.content);
  return glyph;
}

}  // namespace Typeface
