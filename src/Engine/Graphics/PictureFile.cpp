#include "Engine/Graphics/PictureFile.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <mutex>
#include <optional>

#include "Engine/Graphics/SdlHandles.h"

using namespace std::string_view_literals;
using Engine::SdlHandle;
using Engine::ToBitmap;

namespace {

constexpr auto kPngStart = "\x89PNG\r\n\x1A\n\0\0\0\x0DIHDR"sv, kPngEnd = "IEND\xAE\x42\x60\x82"sv;
constexpr auto kJpegStart = "\xFF\xD8"sv, kJpegScan = "\xFF\xDA"sv, kJpegEnd = "\xFF\xD9"sv;

struct Extent {
  std::uint32_t width, height;
};

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
  std::uint32_t value = 0;
  for (const unsigned char byte : bytes.substr(std::min(at, bytes.size()), count)) value = value << 8 | byte;
  return value;
}

// A file without its end has no extent: the decoders would make up the rest and call it a success.
std::optional<Extent> PngExtent(std::string_view bytes) {
  if (bytes.rfind(kPngEnd) == bytes.npos) return std::nullopt;
  return Extent{BigEndian(bytes, kPngStart.size(), 4), BigEndian(bytes, kPngStart.size() + 4, 4)};
}

// Walks the segments up to the frame header, which holds the size.
std::optional<Extent> JpegExtent(std::string_view bytes) {
  if (bytes.find(kJpegEnd, bytes.rfind(kJpegScan)) == bytes.npos) return std::nullopt;

  for (std::size_t at = kJpegStart.size(); BigEndian(bytes, at, 1) == 0xFF; at += 2 + BigEndian(bytes, at + 2, 2)) {
    const auto marker = BigEndian(bytes, at + 1, 1);
    const bool isFrame = marker >= 0xC0 && marker <= 0xC2;
    const bool isTable = marker == 0xC4 || marker == 0xDB || marker == 0xDD;
    const bool isNote = marker >= 0xE0 && marker <= 0xFE;
    if (isFrame) return Extent{BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
    if (!isTable && !isNote) break;
  }
  return std::nullopt;
}

// One at a time: the library sets its decoders up on first use, without a lock. That also keeps to one the large
// pictures that are whole in memory before they are shrunk.
Bitmap Read(std::string_view bytes, SDL_Surface* (*decoder)(SDL_RWops*), std::size_t mostPixels) {
  static std::mutex mutex;
  const std::scoped_lock lock(mutex);
  const SdlHandle<SDL_RWops> stream(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())));
  Bitmap bitmap = ToBitmap(decoder(stream.get()));
  return bitmap.pixels.size() > mostPixels ? bitmap.ShrunkTo(mostPixels) : bitmap;
}

}  // namespace

PictureFile PictureFile::Decode(std::string_view bytes, std::size_t mostPixels) {
  const bool isPng = bytes.starts_with(kPngStart);
  if (!isPng && !bytes.starts_with(kJpegStart)) return {.error = "Not a PNG or JPEG picture"};

  const auto extent = isPng ? PngExtent(bytes) : JpegExtent(bytes);
  if (extent && std::max(extent->width, extent->height) > kLongestSide) {
    return {.error = fmt::format("The picture is over {} pixels wide or high", kLongestSide)};
  }
  Bitmap bitmap = extent ? Read(bytes, isPng ? IMG_LoadPNG_RW : IMG_LoadJPG_RW, mostPixels) : Bitmap{};
  if (bitmap.pixels.empty()) return {.error = "The picture is damaged"};
  return {std::move(bitmap)};
}
