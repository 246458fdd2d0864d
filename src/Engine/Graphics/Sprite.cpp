/*
 * Answers for a picture's size and pixels from its bitmap if it has one, and otherwise from the
 * sheet that its name leads to.
 */
#include "Engine/Graphics/Sprite.h"

#include "Engine/Graphics/Sheet.h"

Vec2 Sprite::Size() const {
  if (bitmap_) return bitmap_->Size();
  // Without a '#' the search gives `npos`, and the whole name is the sheet's.
  return name_.empty() ? Vec2{} : Sheet::Load(name_.substr(0, name_.find('#')))->Size();
}

float Sprite::Aspect() const {
  const Vec2 size = Size();
  return size.x > 0 && size.y > 0 ? size.x / size.y : 1;
}

Vec2 Sprite::Repeats(Vec2 area) const {
  const Vec2 size = Size();
  return {size.x > 0 ? area.x / size.x : 1, size.y > 0 ? area.y / size.y : 1};
}

std::function<Bitmap()> Sprite::Rasteriser(float scale) const {
  // Pixels are shrunk to the size they are shown at, but never enlarged.
  if (bitmap_)
    return [bitmap = bitmap_, scale] { return scale < 1 ? bitmap->Shrunk(bitmap->Size() * scale) : *bitmap; };

  const std::size_t mark = name_.find('#');
  // The sheet is loaded during this call, and the closure holds it with its own copy of the part's
  // name, so it may outlive the sprite.
  return [sheet = Sheet::Load(name_.substr(0, mark)), part = mark == name_.npos ? "" : name_.substr(mark + 1), scale] {
    return RasteriseSvg(sheet->Svg(part), sheet->Size(), scale).Trimmed();
  };
}
