/*
 * Setters change a field and mark the object stale along with what lies below it; Size and ToWorld
 * work the geometry out again when next read. A refresh reads the parent's geometry, which brings
 * a stale parent up to date first.
 */
#include "Engine/Core/Spatial.h"

template <class T>
void Spatial::Change(T& field, const T& value) {
  if (field == value) return;
  field = value;
  Invalidate();
}

void Spatial::SetPlace(const Place& place) { Change(place_, place); }
void Spatial::SetPose(const Pose& pose) { Change(pose_, pose); }
void Spatial::SetAt(Vec2 at) { Change(place_.at, at); }
void Spatial::SetLocalRotation(float degrees) { Change(place_.rotation, degrees); }
void Spatial::SetLocalScale(Vec2 scale) { Change(place_.scale, scale); }
// Only the excess over the anchor is stored: a width of 120 on an anchor 100 wide is kept as 20.
void Spatial::SetSize(Vec2 size) { Change(place_.size, size - AnchorRect().Size()); }
void Spatial::SetSpatialParent(Spatial* parent) { Change(parent_, parent); }

// Under a mirrored parent a local turn runs the other way.
float Spatial::Rotation() const {
  const Transform parent = ParentToWorld();
  return AngleOf(parent.xAxis) + (parent.Determinant() < 0 ? -place_.rotation : place_.rotation);
}

void Spatial::SetRotation(float degrees) {
  const Transform parent = ParentToWorld();
  // Undoes Rotation: under a mirrored parent at 30, a wanted 20 gives a turn of -10, stored as 10,
  // and 30 - 10 reads back as 20.
  const float turn = degrees - AngleOf(parent.xAxis);
  SetLocalRotation(parent.Determinant() < 0 ? -turn : turn);
}

Vec2 Spatial::Size() const {
  if (stale_) Refresh();
  return size_;
}

const Transform& Spatial::ToWorld() const {
  if (stale_) Refresh();
  return toWorld_;
}

void Spatial::Invalidate() {
  // Several changes between two reads thus walk down the tree only once.
  if (stale_) return;
  stale_ = true;
  InvalidateChildren();
}

void Spatial::Refresh() const {
  const Rect anchor = AnchorRect();
  const Vec2 position = anchor.PointAt(place_.pivot) + place_.at + pose_.offset;
  size_ = anchor.Size() + place_.size;
  toWorld_ = ParentToWorld() * Transform::Of(position, place_.rotation + pose_.turn, place_.scale * pose_.scale);
  stale_ = false;
}
