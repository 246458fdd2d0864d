#include "Engine/Graphics/Atlas.h"

#include <utility>

namespace Engine {

namespace {

constexpr float kLargestShared = 1.f / 4;  // of the largest page's side, border included
constexpr int kFirstPage = 256;
// Each picture is bordered by copies of its edge, so that filtering at its rim reads what a texture of its own would.
constexpr int kBorder = 1;

SharedTexture Shared(SdlHandle<SDL_Texture> texture) { return {texture.release(), SdlDeleter{}}; }

Bitmap Bordered(const Bitmap& bitmap) {
  Bitmap bordered(bitmap.width + 2 * kBorder, bitmap.height + 2 * kBorder);
  for (int y = 0; y < bordered.height; ++y) {
    const int from = std::clamp(y - kBorder, 0, bitmap.height - 1);
    for (int x = 0; x < bordered.width; ++x)
      bordered.At(x, y) = bitmap.At(std::clamp(x - kBorder, 0, bitmap.width - 1), from);
  }
  return bordered;
}

}  // namespace

Placed Atlas::Place(const Bitmap& bitmap) {
  if (std::max(bitmap.width, bitmap.height) + 2 * kBorder > kLargestShared * largestPage_) {
    SharedTexture own = Shared(NewTexture(renderer_, bitmap.width, bitmap.height));
    if (own) UploadPixels(*own, nullptr, bitmap);
    return {std::move(own)};
  }
  const Bitmap bordered = Bordered(bitmap);
  const glm::ivec2 corner = Allocate(glm::ivec2{bordered.width, bordered.height});
  if (!page_) return {};
  const SDL_Rect area{corner.x, corner.y, bordered.width, bordered.height};
  UploadPixels(*page_, &area, bordered);
  const Vec2 bottomLeft(corner.x + kBorder, side_ - corner.y - bordered.height + kBorder);
  return {page_, {bottomLeft / float(side_), (bottomLeft + bitmap.Size()) / float(side_)}};
}

// Row by row, left to right.
glm::ivec2 Atlas::Allocate(glm::ivec2 size) {
  if (page_ && cursor_.x + size.x > side_) cursor_ = {0, cursor_.y + std::exchange(rowHeight_, 0)};
  if (!page_ || cursor_.y + size.y > side_) {
    side_ = page_ ? std::min(2 * side_, largestPage_) : std::min(kFirstPage, largestPage_);
    page_ = Shared(NewTexture(renderer_, side_, side_));
    ++pagesMade_;
    cursor_ = {};
    rowHeight_ = 0;
  }
  rowHeight_ = std::max(rowHeight_, size.y);
  return std::exchange(cursor_, cursor_ + glm::ivec2{size.x, 0});
}

}  // namespace Engine
