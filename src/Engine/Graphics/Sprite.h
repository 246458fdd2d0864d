// Names a picture: "ui/star" is assets/art/ui/star.svg, and "characters/rook#tail" one part of that sheet.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Engine/Graphics/Bitmap.h"

class Sprite {
 public:
  Sprite() = default;
  Sprite(const char* name) : name_(name) {}
  Sprite(std::string name) : name_(std::move(name)) {}

  // A picture that is already pixels. The name must tell it from every other.
  Sprite(std::string name, Bitmap bitmap)
      : name_(std::move(name)), bitmap_(std::make_shared<Bitmap>(std::move(bitmap))) {}

  const std::string& Name() const { return name_; }
  // Whether a picture that is already pixels has other holders than this handle.
  bool Shared() const { return bitmap_.use_count() > 1; }
  explicit operator bool() const { return !name_.empty(); }
  bool operator==(const Sprite& other) const { return name_ == other.name_; }

  // In reference pixels; a part has the size of its whole sheet. Zero for no picture.
  Vec2 Size() const;
  bool Scalable() const { return !bitmap_; }

  // Width over height, and how many times the picture fits into `area` along each axis. A picture that is missing or
  // damaged has no size, and counts as 1 here, so that a scene that shapes itself by it never divides by zero.
  float Aspect() const;
  Vec2 Repeats(Vec2 area) const;

  // The work of making its pixels at that many to a reference pixel, which may then run on any thread.
  std::function<Bitmap()> Rasteriser(float scale) const;

 private:
  std::string name_;
  std::shared_ptr<const Bitmap> bitmap_;
};
