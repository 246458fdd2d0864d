// One SVG file of assets/art, drawn in reference pixels.
//
// Its parts are the groups that have an id, which never lie inside one another. A part may name its joint with
// data-pivot="x y", and may be hidden with display="none" so that the whole file previews as one pose.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Math.h"

class Sheet {
 public:
  // Read once per run. A file that is missing, has no size or is over a megabyte logs one error and gives an empty
  // sheet.
  static const std::shared_ptr<const Sheet>& Load(const std::string& name);

  explicit Sheet(std::string svg);

  Vec2 Size() const { return size_; }

  // From the sheet's bottom left.
  std::optional<Vec2> Pivot(std::string_view id) const;

  // The drawing with only that part left in it; for an empty id, all of it.
  std::string Svg(std::string_view id) const;

 private:
  struct Part {
    std::string_view id, openingTag, whole;
  };

  const Part* FindPart(std::string_view id) const;

  const std::string svg_;
  Vec2 size_{};
  std::vector<Part> parts_;
};
