// A running Collider as the simulation knows it: a shape in a rigid frame, kept in line with its object. Private to the
// engine.
//
// Only solid colliders become Box2D fixtures. All of them stand in a tree of our own, where triggers are searched.
#pragma once

#include "Engine/Physics/Collider.h"
#include "Engine/Physics/SolverBody.h"

namespace Engine {

class SolverCollider : public Referable {
 public:
  SolverCollider(Collider& source, std::uint64_t serial, b2World& world, b2DynamicTree& tree);
  ~SolverCollider();

  static SolverCollider& Of(b2Fixture& fixture);

  Collider& Source() const { return source_; }
  GameObject& Object() const { return object_; }
  std::uint64_t Serial() const { return serial_; }

  // Null for one that stands alone.
  SolverBody* Owner() const { return owner_; }
  void SetOwner(SolverBody* owner);
  bool OwnerIsKnown() const { return ownerFoundUnder_ == object_.Parent(); }
  void ForgetOwner();

  // Catches up with the collider and its object. `travel` is the part of the way that the solver moved it.
  void Follow(Vec2 travel = {});

  bool HasListener();
  // Takes in the whole of the last step's travel.
  const b2AABB& Bounds() const { return bounds_; }
  // False only if it surely lies outside the area, wherever its object has gone since the last step.
  bool MayReach(const b2AABB& area) const;

  // Whether an overlap of the two would be a trigger contact.
  bool Senses(const SolverCollider& other) const;
  bool Overlaps(const SolverCollider& other) const { return shape_.Overlaps(frame_, other.shape_, other.frame_); }
  // Whether the two passed through each other during the last step.
  bool Crossed(const SolverCollider& other) const;

 private:
  // What the shape is built from, besides the transform.
  struct Recipe {
    int revision;
    Rect rect;
    Layer layer;
    LayerMask meets;

    bool operator==(const Recipe&) const = default;
  };

  Recipe CurrentRecipe() const;
  void Rebuild(const Recipe& recipe, const Transform& toFrame);
  void AddFixtures();
  void RemoveFixtures();
  void UpdateBounds();

  Collider& source_;
  GameObject& object_;
  std::uint64_t serial_;
  b2World& world_;
  b2DynamicTree& tree_;

  SolverBody* owner_ = nullptr;
  const GameObject* ownerFoundUnder_ = nullptr;
  std::size_t componentsSearched_ = 0;
  bool hasListener_ = false;

  std::optional<Recipe> recipe_;
  Transform toWorld_;
  Transform toFrame_;
  Vec2 travel_{};
  b2Transform frame_{b2Vec2_zero, b2Rot(0)};
  b2AABB bounds_{b2Vec2_zero, b2Vec2_zero};
  SolverShape shape_;

  int proxy_;
  b2Body* wall_ = nullptr;  // holds the fixtures of a solid collider that stands alone
  std::vector<b2Fixture*> fixtures_;
};

}  // namespace Engine
