// Draws a sprite over its object's rectangle, on a canvas or in the world. With no sprite it draws its plain colour.
#pragma once

#include <optional>

#include "Engine/Core/Color.h"
#include "Engine/Graphics/Visual.h"

// The side from which a partly filled image grows.
enum class FillFrom { Left, Right, Bottom, Top };

class Image : public Visual {
 public:
  explicit Image(Sprite sprite = {}, Color color = kWhite) : sprite(std::move(sprite)), color(color) {}

  Sprite sprite;
  Color color;
  // With no sprite, the plain colour shades into this one towards the top.
  std::optional<Color> top;
  bool flipX = false, flipY = false;

  // How much of the image shows, from 0 to 1.
  float fillAmount = 1;
  FillFrom fillFrom = FillFrom::Left;

  // Sliced: a border this many of the sprite's pixels wide keeps its shape while the middle stretches. A pixel of
  // the border spans `borderScale` local units.
  Vec2 border{};
  float borderScale = 1;

  // Tiled or scrolling: the part of the endlessly repeated sprite that shows, in widths and heights of the sprite.
  Rect textureRect = kUnitRect;
  void Scroll(Vec2 amount) { textureRect = {textureRect.min + amount, textureRect.max + amount}; }

  void Draw(Painter& painter) const override;
  void ListArt(const ArtRequest& request) const override;

 private:
  float UnitsPerPixel() const;
  Rect FilledRect() const;
};

// An image on a new child named after the sprite. A place with no size and no stretch gives it the sprite's own
// size, and one with only a width or only a height the sprite's proportions.
Image& AddImage(GameObject& parent, const Sprite& sprite, const Place& place = {}, Color color = kWhite);

Image& AddSlicedImage(GameObject& parent, const Sprite& sprite, Vec2 border, const Place& place, Color color = kWhite);

// A plain colour.
Image& AddFill(GameObject& parent, Color color, const Place& place = kFillParent);
