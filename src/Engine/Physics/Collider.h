// The base of the shapes that bodies bump into, triggers sense and rays hit.
//
// A collider belongs to the Body on its object or on the nearest ancestor that has one; otherwise it stands alone, as
// a wall or an area. It is measured in its object's own units, and follows all that moves, turns or scales the object.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Physics/Outline.h"

struct ColliderDef {
  bool trigger = false;  // senses overlaps and stops nothing
  Vec2 offset{};
  float friction = 0;    // a contact has friction only if both sides do
  float bounciness = 0;  // from 0 to 1; a contact takes the greater of the two
};

class Collider : public Component {
 public:
  const ColliderDef& Def() const { return def_; }
  bool IsTrigger() const { return def_.trigger; }
  void SetTrigger(bool trigger) { Change(def_.trigger, trigger); }

  // In the space that `fromObject` leads to from the object's own.
  Outline OutlineIn(const Transform& fromObject) const;
  Outline WorldOutline() const;

  // Counts the changes made to this collider.
  int Revision() const { return revision_; }

 protected:
  explicit Collider(const ColliderDef& def) : def_(def) {}

  template <class T>
  void Change(T& field, const T& value) {
    if (std::exchange(field, value) != value) ++revision_;
  }

 private:
  // Without the offset.
  virtual Outline LocalOutline() const = 0;

  void OnEnable() final;
  void OnDisable() final;

  ColliderDef def_;
  int revision_ = 0;
};

class BoxCollider final : public Collider {
 public:
  // With no size, the box is the object's own rectangle.
  explicit BoxCollider(Vec2 size = {}, const ColliderDef& def = {}) : Collider(def), size_(size) {}

 private:
  Outline LocalOutline() const override;

  Vec2 size_;
};

class CircleCollider final : public Collider {
 public:
  explicit CircleCollider(float radius, const ColliderDef& def = {}) : Collider(def), radius_(radius) {}

  // A circle of radius 0 touches nothing.
  float Radius() const { return radius_; }
  void SetRadius(float radius) { Change(radius_, radius); }

 private:
  Outline LocalOutline() const override { return {Outline::Kind::Circle, {Vec2{}}, radius_}; }

  float radius_;
};

class PolygonCollider final : public Collider {
 public:
  // The corners of a convex shape, in order, either way round.
  explicit PolygonCollider(std::vector<Vec2> corners, const ColliderDef& def = {})
      : Collider(def), corners_(std::move(corners)) {}

 private:
  Outline LocalOutline() const override { return {Outline::Kind::Polygon, corners_}; }

  std::vector<Vec2> corners_;
};

enum class ChainEnds { Open, Closed };

// A thin wall along a line, solid from both sides and smooth at its joints. A closed one is hollow.
class ChainCollider final : public Collider {
 public:
  ChainCollider(std::vector<Vec2> points, ChainEnds ends, const ColliderDef& def = {})
      : Collider(def), points_(std::move(points)), ends_(ends) {}

 private:
  Outline LocalOutline() const override {
    return {ends_ == ChainEnds::Closed ? Outline::Kind::ClosedLine : Outline::Kind::OpenLine, points_};
  }

  std::vector<Vec2> points_;
  ChainEnds ends_;
};
