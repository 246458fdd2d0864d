/*
 * Builds a textured band along a line of points, two triangles per segment; fewer than two points
 * give an empty mesh.
 */
#include "Engine/Graphics/Ribbon.h"

std::vector<MeshVertex> Ribbon(std::span<const Vec2> points, float width,
                               const std::function<std::optional<Color>(std::size_t)>& colorOf) {
  // Across the line at a point, turned halfway between the segments that meet there.
  const auto across = [&](std::size_t i) {
    // The indices are clamped, so each end point takes the direction of its single segment.
    const Vec2 along = Normalized(points[std::min(i + 1, points.size() - 1)] - points[i ? i - 1 : 0]);
    return Vec2{-along.y, along.x} * (width / 2);
  };
  std::vector<MeshVertex> mesh;
  for (std::size_t i = 1; i < points.size(); ++i) {
    const std::optional<Color> color = colorOf(i - 1);
    // Leaves a gap, while the neighbouring segments keep the slant of their ends.
    if (!color) continue;
    const Vec2 from = points[i - 1], to = points[i], aside = across(i - 1), beside = across(i);
    const MeshVertex a{from + aside, {0, 0.5f}, *color}, b{from - aside, {1, 0.5f}, *color};
    const MeshVertex c{to - beside, {1, 0.5f}, *color}, d{to + beside, {0, 0.5f}, *color};
    mesh.insert(mesh.end(), {a, b, c, a, c, d});
  }
  return mesh;
}
