// Decodes a PNG or JPEG file from outside. Safe on any thread.
#pragma once

#include <string>
#include <string_view>

#include "Engine/Graphics/Bitmap.h"

struct PictureFile {
  static constexpr int kLongestSide = 2048;

  // The size is read from the header first, so a small file cannot claim a huge amount of memory.
  static PictureFile Decode(std::string_view bytes);

  Bitmap bitmap;
  std::string error;  // fit for the log; empty when there is a bitmap
};
