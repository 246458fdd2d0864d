/*
 * Cuts an object's rectangle into spans along each axis, crosses the two lists into cells, and
 * stamps onto each cell its piece of the sprite. An axis with a border gives three spans, an axis
 * without one gives a span for each repeat of the sprite. Partial filling comes last: it clips the
 * cells and takes the same share of their sprite regions, so it uncovers the picture without
 * squeezing it.
 */
#include "Engine/Graphics/Image.h"

#include <cmath>

#include "Engine/Graphics/Painter.h"

namespace {

// A stretch of the object's rectangle along one axis, and the stretch of the sprite drawn there.
struct Span {
  float from, to, spriteFrom, spriteTo;
};
using Spans = std::vector<Span>;

// The edge is capped at half the length so that opposite borders meet instead of crossing. For a
// length of 100 and an edge of 60, both edges become 50 and the middle has no width, while the
// full border of the sprite is squeezed into each.
Spans Sliced(float from, float to, float edge, float spriteEdge) {
  edge = std::min(edge, (to - from) / 2);
  return {{from, from + edge, 0, spriteEdge},
          {from + edge, to - edge, spriteEdge, 1 - spriteEdge},
          {to - edge, to, 1 - spriteEdge, 1}};
}

// A range that no picture could fill on any screen comes from a mistake, such as a division by the size of a picture
// that failed to load, and draws nothing rather than tiles without end.
constexpr float kMostTiles = 1024;

// Tiles at the ends are cut. Showing 0.5 to 2 over a length of 90 puts the sprite's 0.5 to 1 on
// the first 30 units and a whole sprite on the other 60.
Spans Tiled(float from, float to, float first, float last) {
  Spans spans;
  if (!std::isfinite(first) || !std::isfinite(last) || last - first > kMostTiles) return spans;
  const auto place = [&](float u) { return glm::mix(from, to, (u - first) / (last - first)); };
  for (float tile = std::floor(first); tile < last; ++tile) {
    const float begin = std::max(first, tile), end = std::min(last, tile + 1);
    spans.push_back({place(begin), place(end), begin - tile, end - tile});
  }
  return spans;
}

Spans SpansOf(const Image& image, int axis) {
  const Rect rect = image.Object().LocalRect();
  const float border = image.border[axis];
  // A picture that is missing or damaged has no size, and nothing to draw.
  if (!(image.sprite.Size()[axis] > 0)) return {};
  // Each axis chooses for itself, so an image can be sliced across and tiled upwards.
  if (border == 0)
    return Tiled(rect.min[axis], rect.max[axis], image.textureRect.min[axis], image.textureRect.max[axis]);
  return Sliced(rect.min[axis], rect.max[axis], border * image.borderScale, border / image.sprite.Size()[axis]);
}

}  // namespace

void Image::Draw(Painter& painter) const {
  const Rect shown = FilledRect();
  if (shown.Empty()) return;
  if (!sprite) {
    const Rect whole = Object().LocalRect();
    // Measured over the whole rectangle, so a partly filled image shows part of the shading, not
    // all of it compressed.
    const auto at = [&](float y) { return Mix(color, top.value_or(color), (y - whole.min.y) / whole.Size().y); };
    return painter.Fill(shown, at(shown.min.y), at(shown.max.y));
  }

  const Vec2 mirror{flipX ? -1 : 1, flipY ? -1 : 1};
  // Mirrors about the centre: with a rectangle from 0 to 100, x becomes 100 - x. The filled part
  // is mirrored too, so a flipped image filled from the left grows from the right.
  const Transform flip = Transform::Of(Object().LocalRect().Center() * (1.f - mirror), 0, mirror);
  const float unitsPerPixel = UnitsPerPixel();
  const Spans columns = SpansOf(*this, 0);
  const Stamp::Snap snap = border != Vec2{} ? Stamp::Snap::Never : Stamp::Snap::WithTheOthersBefore;
  for (const Span& row : SpansOf(*this, 1)) {
    for (const Span& column : columns) {
      const Rect cell{{column.from, row.from}, {column.to, row.to}};
      const Rect region{{column.spriteFrom, row.spriteFrom}, {column.spriteTo, row.spriteTo}};
      const Rect part = cell.Intersection(shown);
      if (part.Empty()) continue;
      const Rect partOfRegion = region.Part({cell.FractionOf(part.min), cell.FractionOf(part.max)});
      painter.DrawSprite(sprite, {part, color, unitsPerPixel, partOfRegion, flip, snap});
    }
  }
}

void Image::ListArt(const ArtRequest& request) const {
  if (sprite) request(sprite, UnitsPerPixel());
}

float Image::UnitsPerPixel() const {
  if (border.x != 0 && border.y != 0) return borderScale;
  // The lower bound avoids a division by zero when the picture has no size.
  const Vec2 stretch = Object().Size() / glm::max(sprite.Size() * textureRect.Size(), Vec2(1e-3f));
  // With a border on one axis, the other axis tells the scale, as the sliced one stretches
  // unevenly.
  if (border != Vec2{}) return border.x != 0 ? stretch.y : stretch.x;
  return std::sqrt(std::abs(stretch.x * stretch.y));
}

Rect Image::FilledRect() const {
  const float amount = Clamp01(fillAmount);
  Rect part = kUnitRect;
  switch (fillFrom) {
    case FillFrom::Left: part.max.x = amount; break;
    case FillFrom::Right: part.min.x = 1 - amount; break;
    case FillFrom::Bottom: part.max.y = amount; break;
    case FillFrom::Top: part.min.y = 1 - amount; break;
  }
  return Object().LocalRect().Part(part);
}

Image& AddImage(GameObject& parent, const Sprite& sprite, const Place& place, Color color) {
  Place sized = place;
  const Vec2 natural = sprite.Size();
  if (place.anchor.Size() == Vec2{} && natural.x > 0 && natural.y > 0) {
    if (place.size == Vec2{}) {
      sized.size = natural;
    } else if (place.size.x == 0 || place.size.y == 0) {
      // One of the two terms is zero. A sprite of 200 by 100 given a width of 50 is scaled by
      // 0.25, to 50 by 25.
      sized.size = natural * (place.size.x / natural.x + place.size.y / natural.y);
    }
  }
  return parent.AddChild(sprite.Name(), sized).Add<Image>(sprite, color);
}

Image& AddSlicedImage(GameObject& parent, const Sprite& sprite, Vec2 border, const Place& place, Color color) {
  Image& image = AddImage(parent, sprite, place, color);
  image.border = border;
  return image;
}

Image& AddFill(GameObject& parent, Color color, const Place& place) {
  return parent.AddChild("Fill", place).Add<Image>(Sprite{}, color);
}
