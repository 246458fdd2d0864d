// Arranges its object's active children in rows of equal cells, and sizes the object to hold them.
#pragma once

#include "Engine/Core/GameObject.h"

struct GridDef {
  Vec2 cell{};
  Vec2 spacing{};
  Vec2 padding{};
  int columns = 0;  // 0 puts them all in one row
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
