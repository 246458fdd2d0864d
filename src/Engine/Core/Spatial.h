// The geometry of an object: its place, its pose and the rectangle and world transform that follow from them.
#pragma once

#include "Engine/Core/Place.h"

class Spatial {
 public:
  const Place& GetPlace() const { return place_; }
  void SetPlace(const Place& place);
  const Pose& GetPose() const { return pose_; }
  void SetPose(const Pose& pose);

  // From the anchor.
  Vec2 At() const { return place_.at; }
  void SetAt(Vec2 at);

  // From the parent's pivot. Neither this nor the world position includes the object's own pose.
  Vec2 LocalPosition() const { return AnchorPoint() + place_.at; }
  void SetLocalPosition(Vec2 position) { SetAt(position - AnchorPoint()); }
  void MoveBy(Vec2 localOffset) { SetAt(place_.at + localOffset); }
  Vec2 Position() const { return ParentToWorld().Point(LocalPosition()); }
  void SetPosition(Vec2 position) { SetLocalPosition(ParentToWorld().Inverse().Point(position)); }

  float LocalRotation() const { return place_.rotation; }
  void SetLocalRotation(float degrees);
  float Rotation() const;
  void SetRotation(float degrees);

  // A negative scale mirrors.
  Vec2 LocalScale() const { return place_.scale; }
  void SetLocalScale(Vec2 scale);
  void SetLocalScale(float scale) { SetLocalScale(Vec2(scale)); }

  Vec2 Size() const;
  void SetSize(Vec2 size);
  Rect LocalRect() const { return {-Size() * place_.pivot, Size() * (1.f - place_.pivot)}; }

  // With every pose applied: where the object is drawn and collides.
  const Transform& ToWorld() const;
  Transform ParentToWorld() const { return parent_ ? parent_->ToWorld() : Transform{}; }

 protected:
  ~Spatial() = default;

  Spatial* SpatialParent() const { return parent_; }
  void SetSpatialParent(Spatial* parent);
  void Invalidate();

 private:
  virtual void InvalidateChildren() = 0;

  Rect AnchorRect() const { return parent_ ? parent_->LocalRect().Part(place_.anchor) : Rect{}; }
  Vec2 AnchorPoint() const { return AnchorRect().PointAt(place_.pivot); }
  void Refresh() const;

  template <class T>
  void Change(T& field, const T& value);

  Spatial* parent_ = nullptr;
  Place place_;
  Pose pose_;

  // Worked out on demand. Whatever lies below a stale object is stale too.
  mutable bool stale_ = true;
  mutable Vec2 size_{};
  mutable Transform toWorld_;
};
