// Decodes a PNG or JPEG file from outside. Safe on any thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Engine/Graphics/Bitmap.h"

struct PictureFile {
  static constexpr int kLongestSide = 2048;

  // The size is read from the header first, so a small file cannot claim a huge amount of memory. A picture of more
  // than `mostPixels` is shrunk to that many, so that what is kept is no larger than what is drawn.
  static PictureFile Decode(std::string_view bytes, std::size_t mostPixels = SIZE_MAX);

  Bitmap bitmap;
  std::string error;  // fit for the log; empty when there is a bitmap
};
