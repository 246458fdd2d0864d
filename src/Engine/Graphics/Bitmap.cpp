#include "Engine/Graphics/Bitmap.h"

#include <SDL_image.h>

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <future>

#include "Engine/Graphics/SdlHandles.h"

using Engine::SdlHandle;
using Engine::ToBitmap;

namespace {

constexpr int kCellSide = 16;                      // pixels
constexpr std::size_t kMostTiles = 96;             // or the picture is drawn whole
constexpr int kRowsPerBand = 256, kMostBands = 4;  // of a large picture, rasterised on threads of their own

enum class Ink : std::uint8_t { kNone, kSome, kFull };

// What a cell holds, with the pixel all round it that filtering reads.
Ink InkOf(const Bitmap& bitmap, glm::ivec2 cell) {
  const glm::ivec2 first = glm::max(cell * kCellSide - 1, 0);
  const glm::ivec2 end = glm::min((cell + 1) * kCellSide + 1, {bitmap.width, bitmap.height});
  bool clear = true, opaque = true;
  for (int y = first.y; y < end.y; ++y) {
    for (int x = first.x; x < end.x; ++x) {
      const std::uint8_t alpha = bitmap.At(x, y).a;
      clear &= alpha == 0;
      opaque &= alpha == 255;
    }
  }
  return clear ? Ink::kNone : opaque ? Ink::kFull : Ink::kSome;
}

// Cells that hold ink alike, merged along each row and then down into runs of the same span.
struct Run {
  glm::ivec2 first, end;  // cells
  Ink ink;
};

std::vector<Run> RunsOf(const Bitmap& bitmap) {
  const glm::ivec2 cells = (glm::ivec2{bitmap.width, bitmap.height} + kCellSide - 1) / kCellSide;
  std::vector<Run> done, open, row;
  for (int y = 0; y < cells.y; ++y) {
    row.clear();
    for (int x = 0; x < cells.x; ++x) {
      const Ink ink = InkOf(bitmap, {x, y});
      if (ink == Ink::kNone) continue;
      if (!row.empty() && row.back().end.x == x && row.back().ink == ink) {
        ++row.back().end.x;
      } else {
        row.push_back({{x, y}, {x + 1, y + 1}, ink});
      }
    }
    for (Run& run : row) {
      const auto above = std::ranges::find_if(open, [&](const Run& other) {
        return other.first.x == run.first.x && other.end.x == run.end.x && other.ink == run.ink;
      });
      if (above != open.end()) run.first.y = above->first.y;
    }
    for (const Run& run : open) {
      if (std::ranges::none_of(row, [&](const Run& other) { return other.first == run.first; })) done.push_back(run);
    }
    open.swap(row);
  }
  done.insert(done.end(), open.begin(), open.end());
  return done;
}

Bitmap CopyOf(const SDL_Surface& surface) {
  Bitmap bitmap(surface.w, surface.h);
  for (int y = 0; y < surface.h; ++y) {
    std::memcpy(&bitmap.At(0, y), static_cast<char*>(surface.pixels) + y * surface.pitch, surface.w * sizeof(Pixel));
  }
  return bitmap;
}

// The largest upright rectangle of pixels that pass `keeps`, less a pixel all round, in fractions of the whole.
template <class Keeps>
Rect LargestPart(const Bitmap& bitmap, Keeps keeps) {
  // Row by row, how many kept pixels stand above and including each one; the largest rectangle under that skyline
  // comes from a stack of rising heights.
  const int width = bitmap.width, height = bitmap.height;
  std::vector<int> heights(width + 1, 0);
  std::vector<int> rising;
  int bestArea = 0;
  glm::ivec2 first{}, end{};  // pixels, rows from the top
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) heights[x] = keeps(bitmap.At(x, y)) ? heights[x] + 1 : 0;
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
  return bitmap.content.Part(
      {Vec2(first.x, height - end.y) / bitmap.Size(), Vec2(end.x, height - first.y) / bitmap.Size()});
}

}  // namespace

Bitmap Engine::ToBitmap(SDL_Surface* surface) {
  const SdlHandle<SDL_Surface> owned(surface);
  if (!owned) return {};
  if (owned->format->format == SDL_PIXELFORMAT_RGBA32) return CopyOf(*owned);
  return ToBitmap(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0));
}

Bitmap Bitmap::Shrunk(Vec2 most) const {
  const float factor = std::min({1.f, most.x / std::max(width, 1), most.y / std::max(height, 1)});
  if (factor >= 1) return *this;
  Bitmap shrunk(std::max(1, static_cast<int>(width * factor)), std::max(1, static_cast<int>(height * factor)));
  shrunk.content = content;
  // The source pixels that new pixel `i` of `count` covers along an axis of `length`.
  const auto span = [](int i, int count, int length) {
    const int from = i * length / count;
    return std::pair(from, std::max(from + 1, (i + 1) * length / count));
  };
  for (int y = 0; y < shrunk.height; ++y) {
    const auto [top, bottom] = span(y, shrunk.height, height);
    for (int x = 0; x < shrunk.width; ++x) {
      const auto [left, right] = span(x, shrunk.width, width);
      std::uint64_t r = 0, g = 0, b = 0, a = 0;
      for (int row = top; row < bottom; ++row) {
        for (int column = left; column < right; ++column) {
          const Pixel& pixel = At(column, row);
          r += pixel.r * pixel.a, g += pixel.g * pixel.a, b += pixel.b * pixel.a, a += pixel.a;
        }
      }
      const auto count = static_cast<std::uint64_t>((bottom - top) * (right - left));
      const auto colour = [a](std::uint64_t sum) { return static_cast<std::uint8_t>(a ? (sum + a / 2) / a : 0); };
      shrunk.At(x, y) = {colour(r), colour(g), colour(b), static_cast<std::uint8_t>((a + count / 2) / count)};
    }
  }
  return shrunk;
}

Bitmap Bitmap::ShrunkTo(std::size_t pixelCount) const {
  const double area = static_cast<double>(width) * height;
  if (area <= static_cast<double>(pixelCount)) return *this;
  return Shrunk(Size() * static_cast<float>(std::sqrt(static_cast<double>(pixelCount) / area)));
}

void Engine::UploadPixels(SDL_Texture& texture, const SDL_Rect* area, const Bitmap& bitmap) {
  SDL_UpdateTexture(&texture, area, bitmap.pixels.data(), bitmap.width * sizeof(Pixel));
}

void Bitmap::Premultiply() {
  for (Pixel& pixel : pixels) {
    const auto times = [alpha = pixel.a](std::uint8_t channel) {
      return static_cast<std::uint8_t>((channel * alpha + 127) / 255);
    };
    pixel = {times(pixel.r), times(pixel.g), times(pixel.b), pixel.a};
  }
}

bool Bitmap::Opaque() const {
  return std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == 255; });
}

Rect Bitmap::SolidPart() const {
  return LargestPart(*this, [](Pixel pixel) { return pixel.a == 255; });
}

std::optional<std::pair<Rect, Pixel>> Bitmap::FlatPart() const {
  if (pixels.empty()) return std::nullopt;
  const Pixel middle = At(width / 2, height / 2);
  if (middle.a != 255) return std::nullopt;
  const Rect part = LargestPart(*this, [middle](Pixel pixel) {
    return pixel.r == middle.r && pixel.g == middle.g && pixel.b == middle.b && pixel.a == 255;
  });
  if (part.Empty()) return std::nullopt;
  return std::pair{part, middle};
}

std::vector<Tile> Bitmap::Tiles() const {
  if (std::min(width, height) < 2 * kCellSide) return {};
  const std::vector<Run> runs = RunsOf(*this);
  if (runs.size() > kMostTiles || runs.size() <= 1) return {};
  std::vector<Tile> tiles;
  for (const Run& run : runs) {
    const glm::ivec2 first = run.first * kCellSide, end = glm::min(run.end * kCellSide, {width, height});
    tiles.push_back({content.Part({Vec2(first.x, height - end.y) / Size(), Vec2(end.x, height - first.y) / Size()}),
                     run.ink == Ink::kFull});
  }
  return tiles;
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
  const glm::ivec2 pixels = glm::max(glm::round(size * scale), Vec2(1));
  const std::size_t root = svg.find("<svg");
  const std::size_t body = svg.find('>', root);
  if (body == svg.npos) return {};
  const auto rows = [&](int first, int count) {
    const double unitsPerRow = static_cast<double>(size.y) / pixels.y;
    const std::string fitted = fmt::format(
        R"({} width="{}" height="{}" viewBox="0 {} {} {}" preserveAspectRatio="none"{})", svg.substr(0, body), pixels.x,
        count, first * unitsPerRow, size.x, count * unitsPerRow, svg.substr(body));
    const SdlHandle<SDL_RWops> stream(SDL_RWFromConstMem(fitted.data(), static_cast<int>(fitted.size())));
    return ToBitmap(IMG_LoadSizedSVG_RW(stream.get(), 0, 0));
  };

  // A large picture, such as a scene's background, would hold up the scene's first frame on one thread: its bands
  // are rasterised side by side.
  const int bands = std::clamp(pixels.y / kRowsPerBand, 1, kMostBands);
  if (bands == 1) return rows(0, pixels.y);
  std::vector<std::future<Bitmap>> parts;
  for (int band = 0; band < bands; ++band) {
    const int first = pixels.y * band / bands, end = pixels.y * (band + 1) / bands;
    parts.push_back(std::async(std::launch::async, rows, first, end - first));
  }
  Bitmap whole(pixels.x, pixels.y);
  auto into = whole.pixels.begin();
  for (std::future<Bitmap>& part : parts) {
    const Bitmap band = part.get();
    if (band.width != whole.width || into + std::ssize(band.pixels) > whole.pixels.end()) return {};
    into = std::ranges::copy(band.pixels, into).out;
  }
  return into == whole.pixels.end() ? whole : Bitmap{};
}
