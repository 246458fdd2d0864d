// Shows the picture at an address on an image: a PNG or JPEG from the web, or a bundled "asset:art/ui/badge.svg".
//
// Downloads run off the main thread, a few at a time, and are kept in memory, within a limit, and on disk.
#pragma once

#include <functional>
#include <string>

#include "Engine/Core/PerRun.h"
#include "Engine/Graphics/Image.h"

namespace ImageLoader {

inline constexpr const char* kCacheFolder = "image-cache";  // in the data folder

struct Limits {
  static Limits& Current() { return PerRun<Limits>(); }

  float timeoutSeconds = 15;
  std::size_t fileBytes = 4 << 20;
  std::size_t diskBytes = 32 << 20;
  // A larger picture is shrunk to this many pixels: an icon of the store on a large phone, or a banner twice as wide
  // as high that is drawn across one. Memory matters more here than the last bit of sharpness.
  std::size_t pixels = 384 * 384;
  // Of all the decoded pictures, those that are being shown among them. What would go beyond is refused.
  std::size_t memoryBytes = 32 << 20;
};

struct Request {
  std::string url;

  // A failure calls `onError`. With a placeholder it then shows that and calls `onLoaded` as well. An address that
  // failed is not tried again in this run, and an image that asks for it again is not told of the error again.
  Sprite placeholder;
  std::function<void(const std::string& error)> onError;
  std::function<void()> onLoaded;
};

// What needs no download is settled before this returns. Once the target is destroyed, nothing is called.
void Load(Image& target, Request request);

}  // namespace ImageLoader
