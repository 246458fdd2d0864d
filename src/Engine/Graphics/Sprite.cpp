#include "Engine/Graphics/Sprite.h"

#include "Engine/Graphics/Sheet.h"

Vec2 Sprite::Size() const {
  if (bitmap_) return bitmap_->Size();
  return name_.empty() ? Vec2{} : Sheet::Load(name_.substr(0, name_.find('#')))->Size();
}

std::function<Bitmap()> Sprite::Rasteriser(float scale) const {
  if (bitmap_) return [bitmap = bitmap_] { return *bitmap; };

  const std::size_t mark = name_.find('#');
  return [sheet = Sheet::Load(name_.substr(0, mark)), part = mark == name_.npos ? "" : name_.substr(mark + 1), scale] {
    return RasteriseSvg(sheet->Svg(part), sheet->Size(), scale).Trimmed();
  };
}
