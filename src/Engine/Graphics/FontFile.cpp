#include "Engine/Graphics/FontFile.h"

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Storage/Files.h"

namespace Engine {

namespace {

constexpr char32_t kProbe = U'A';  // a letter that every text table uses

bool DrawsAGlyph(TTF_Font* font) {
  const Bitmap glyph = ToBitmap(TTF_RenderGlyph32_Blended(font, kProbe, {255, 255, 255, 255}));
  return std::ranges::any_of(glyph.pixels, [](const Pixel& pixel) { return pixel.a > 0; });
}

}  // namespace

// The font library opens the file itself, and would wait for good on a pipe in its place.
SdlHandle<TTF_Font> OpenFont(const std::filesystem::path& file, int pixelSize) {
  if (const std::error_code error = Files::CheckRegular(file)) {
    Log::Error("[Typeface] No text can be shown: the font {} cannot be read: {}", file.string(), error.message());
    return nullptr;
  }
  SdlHandle<TTF_Font> font(TTF_OpenFont(file.c_str(), pixelSize));
  if (!font) {
    Log::Error("[Typeface] No text can be shown: {}", TTF_GetError());
  } else if (!DrawsAGlyph(font.get())) {
    Log::Error("[Typeface] No text can be shown: the font {} is damaged, and draws no glyph", file.string());
    font.reset();
  }
  return font;
}

}  // namespace Engine
