// The app's one font: its measurements, as fractions of the text size, and the pixels of its glyphs.
#pragma once

#include <memory>

#include "Engine/Graphics/Bitmap.h"

namespace Typeface {

inline constexpr float kCapHeight = 0.78f;
inline constexpr float kLineHeight = 1.25f;

float Advance(char32_t character);
float Kerning(char32_t left, char32_t right);

struct Glyph {
  Bitmap bitmap;  // white
  Rect rect;      // where the bitmap lies from the pen, in pixels
};

// Thickened all round by `spread` pixels, with round corners: drawn under the plain glyph, that is its outline.
Glyph Rasterise(char32_t character, int pixelSize, float spread);

}  // namespace Typeface
