/*
 * Walks the active children once, with `depth` as the distance from the object's top to the
 * current child's bottom edge; the final depth gives the object's height.
 */
#include "Engine/UI/VerticalLayout.h"

void VerticalLayout::Arrange() {
  float depth = padding.top, gap = 0;
  for (const auto& child : Object().Children()) {
    if (!child->ActiveSelf()) continue;
    Place place = child->GetPlace();
    // The gap is 0 before the first child, so spacing falls only between children.
    depth += std::exchange(gap, spacing) + place.size.y;
    place.at = Vec2{(padding.left - padding.right - place.size.x) / 2, -depth} + place.size * place.pivot;
    place.anchor = Anchors::kTop;
    child->SetPlace(place);
  }
  Object().SetSize({Object().Size().x, depth + padding.bottom});
}
