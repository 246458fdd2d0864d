// Arranges its object's active children in rows of equal cells, and sizes the object to hold them.
#pragma once

#include "Engine/Core/GameObject.h"

struct GridDef {
  Vec2 cell{};
  Vec2 spacing{};
  Vec2 padding{};
  int columns = 0;  // 0 puts them all in one row

  // If set, the object keeps its size and the cells gather at this point of it, in fractions from its bottom left.
  std::optional<Vec2> align;
};

class GridLayout : public Component {
 public:
  explicit GridLayout(const GridDef& def) : def(def) {}

  GridDef def;

  // Done every frame anyway; for those who need the result at once.
  void Arrange();

 private:
  void OnLayout() override { Arrange(); }
};
