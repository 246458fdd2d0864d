#include "Engine/Graphics/Bitmap.h"

#include <SDL_image.h>

#include <fmt/format.h>

#include <cstring>

#include "Engine/Graphics/SdlHandles.h"

namespace {

Bitmap CopyOf(const SDL_Surface& surface) {
  Bitmap bitmap(surface.w, surface.h);
  for (int y = 0; y < surface.h; ++y) {
    std::memcpy(&bitmap.At(0, y), static_cast<char*>(surface.pixels) + y * surface.pitch, surface.w * sizeof(Pixel));
  }
  return bitmap;
}

}  // namespace

Bitmap ToBitmap(SDL_Surface* surface) {
  const SdlHandle<SDL_Surface> owned(surface);
  if (!owned) return {};
  if (owned->format->format == SDL_PIXELFORMAT_RGBA32) return CopyOf(*owned);
  return ToBitmap(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
}

bool Bitmap::Opaque() const {
  return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Rect Bitmap::SolidPart() const {
  // Row by row, how many opaque pixels stand above and including each one; the largest rectangle under that skyline
  // comes from a stack of rising heights.
  std::vector<int> heights(width + 1, 0);
  std::vector<int> rising;
  int bestArea = 0;
  glm::ivec2 first{}, end{};  // pixels, rows from the top
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) heights[x] = At(x, y).a == 255 ? heights[x] + 1 : 0;
    rising.clear();
    for (int x = 0; x <= width; ++x) {
      while (!rising.empty() && heights[rising.back()] >= heights[x]) {
        const int tall = heights[rising.back()];
        rising.pop_back();
        const int left = rising.empty() ? 0 : rising.back() + 1;
        if (tall * (x - left) > bestArea) {
          bestArea = tall * (x - left);
          first = {left, y + 1 - tall};
          end = {x, y + 1};
        }
      }
      rising.push_back(x);
    }
  }
  first += 1;
  end -= 1;
  if (end.x <= first.x || end.y <= first.y) return {};
  return content.Part({Vec2(first.x, height - end.y) / Size(), Vec2(end.x, height - first.y) / Size()});
}

Bitmap Bitmap::Trimmed() const {
  glm::ivec2 first{width, height}, last{-1, -1};
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      if (At(x, y).a == 0) continue;
      first = glm::min(first, {x, y});
      last = glm::max(last, {x, y});
    }
  }
  if (last.x < 0) return {};

  // One clear pixel stays all round, so that a turned edge is smooth.
  first = glm::max(first - 1, 0);
  const glm::ivec2 end = glm::min(last + 2, {width, height});
  Bitmap trimmed(end.x - first.x, end.y - first.y);
  for (int y = 0; y < trimmed.height; ++y) std::copy_n(&At(first.x, first.y + y), trimmed.width, &trimmed.At(0, y));
  trimmed.content = content.Part({Vec2(first.x, height - end.y) / Size(), Vec2(end.x, height - first.y) / Size()});
  return trimmed;
}

Bitmap RasteriseSvg(const std::string& svg, Vec2 size, float scale) {
  // The rasteriser keeps proportions and rounds up, which may leave a half-covered last row or column. Stretching the
  // drawing to a whole number of pixels each way keeps backgrounds opaque and tiles seamless.
  const Vec2 pixels = glm::max(glm::round(size * scale), Vec2(1));
  const std::size_t root = svg.find("<svg");
  const std::size_t body = svg.find('>', root);
  if (body == svg.npos) return {};
  const std::string fitted =
      fmt::format(R"({} width="{}" height="{}" viewBox="0 0 {} {}" preserveAspectRatio="none"{})", svg.substr(0, body),
                  pixels.x, pixels.y, size.x, size.y, svg.substr(body));

  const SdlHandle<SDL_RWops> stream(SDL_RWFromConstMem(fitted.data(), static_cast<int>(fitted.size())));
  return ToBitmap(IMG_LoadSizedSVG_RW(stream.get(), 0, 0));
}
