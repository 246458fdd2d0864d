/*
 * Counts the active children, derives rows and size from that, then places each child by its
 * index, row by row from the top left.
 */
#include "Engine/UI/GridLayout.h"

void GridLayout::Arrange() {
  const auto& children = Object().Children();
  const int count = std::ranges::count_if(children, [](const auto& child) { return child->ActiveSelf(); });
  // At least one column, so that an empty grid does not divide by zero.
  const int columns = def.columns > 0 ? def.columns : std::max(count, 1);
  // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
  const int rows = (count + columns - 1) / columns;
  const Vec2 stride = def.cell + def.spacing;
  const Vec2 filled(def.align ? std::min(columns, count) : columns, rows);
  // The stride counts one spacing too many, which is taken off; the maximum keeps an empty grid
  // from going negative.
  const Vec2 size = glm::max(filled * stride - def.spacing, Vec2{}) + 2.f * def.padding;
  if (!def.align) Object().SetSize(size);
  const Vec2 slack = def.align ? (Object().Size() - size) * Vec2{def.align->x, 1 - def.align->y} : Vec2{};

  int index = 0;
  for (const auto& child : children) {
    if (!child->ActiveSelf()) continue;
    Place place = child->GetPlace();
    const Vec2 corner = slack + def.padding + Vec2(index % columns, index / columns) * stride;
    // Heights grow upward, so the distance down from the top is negated.
    place.at = Vec2{corner.x, -corner.y - def.cell.y} + def.cell * place.pivot;
    place.size = def.cell;
    place.anchor = Anchors::kTopLeft;
    child->SetPlace(place);
    ++index;
  }
}
