// Many still pictures on one object, drawn in the order in which they were added.
#pragma once

#include "Engine/Graphics/Painter.h"
#include "Engine/Graphics/Visual.h"

namespace Chapas {

class Stamps : public Visual {
 public:
  // At its own size. Of the place, only the position and the rotation count.
  void Add(const Sprite& sprite, const Place& place) {
    if (std::ranges::find(sprites_, sprite) == sprites_.end()) sprites_.push_back(sprite);
    stamps_.push_back({sprite,
                       {.rect = Rect::Around({}, sprite.Size()),
                        .unitsPerPixel = 1,
                        .transform = Transform::Of(place.at, place.rotation, Vec2(1))}});
  }

  void Draw(Painter& painter) const override {
    for (const auto& [sprite, stamp] : stamps_) painter.DrawSprite(sprite, stamp);
  }

  void ListArt(const ArtRequest& request) const override {
    for (const Sprite& sprite : sprites_) request(sprite, 1);
  }

 private:
  std::vector<Sprite> sprites_;
  std::vector<std::pair<Sprite, Stamp>> stamps_;
};

}  // namespace Chapas
