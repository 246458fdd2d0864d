/*
 * Records the object's path in world space and draws it as a strip that narrows and changes colour
 * with age. `OnLateFrame` adds points at the front and drops expired ones from the back, and
 * `Draw` brings them into the object's own space.
 */
#include "Engine/Graphics/Trail.h"

#include "Engine/Core/Time.h"
#include "Engine/Graphics/Painter.h"

namespace {
constexpr float kShortestStride = 0.1f;  // of the width
}

Color Gradient::At(float time) const {
  // Needs at least one stop. Times outside the stops take the nearest one's colour.
  const auto next = std::ranges::lower_bound(stops, time, {}, &Stop::time);
  if (next == stops.begin()) return next->color;
  const Stop& last = next[-1];
  return next == stops.end() ? last.color : Mix(last.color, next->color, (time - last.time) / (next->time - last.time));
}

void Trail::OnLateFrame() {
  const Vec2 position = Object().ToWorld().origin;
  // Skipping tiny moves keeps the points few and their directions steady.
  if (points_.empty() || glm::distance(points_.front().position, position) > width * kShortestStride) {
    points_.push_front({position, Time::Now()});
  }
  while (!points_.empty() && Time::Now() - points_.back().time > lifetime) points_.pop_back();
}

void Trail::Draw(Painter& painter) const {
  const Transform fromWorld = Object().ToWorld().Inverse();
  std::vector<Vertex> triangles;
  Vertex lastLeft{}, lastRight{};
  for (std::size_t i = 0; i < points_.size(); ++i) {
    // The direction runs from the older neighbour to the newer, and at either end the point stands
    // in for the one it lacks.
    const Vec2 along =
        Normalized(points_[i ? i - 1 : 0].position - points_[std::min(i + 1, points_.size() - 1)].position);
    const float age = (Time::Now() - points_[i].time) / lifetime;
    const Vec2 across = Vec2{-along.y, along.x} * (width / 2 * (1 - age));
    const Vertex left{fromWorld.Point(points_[i].position + across), gradient.At(age)};
    const Vertex right{fromWorld.Point(points_[i].position - across), left.color};
    // Two triangles fill the stretch between the previous pair of edge points and this one.
    if (i > 0) triangles.insert(triangles.end(), {lastLeft, lastRight, right, lastLeft, right, left});
    lastLeft = left;
    lastRight = right;
  }
  painter.DrawTriangles(triangles);
}
