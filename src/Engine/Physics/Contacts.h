// Keeps track of which colliders touch, and tells the listeners when that changes.
#pragma once

#include <map>

#include "Engine/Physics/ContactListener.h"
#include "Engine/Physics/SolverCollider.h"

class Contacts final : public b2ContactListener {
 public:
  // Notes the trigger contacts of one collider after a step.
  void Search(Engine::SolverCollider& collider, const b2DynamicTree& tree);

  // Tells of the step's collisions, then of its exits, then of its entries and stays.
  void Report();

  // Destroys the collider, and tells of the end of its overlaps.
  void Retire(std::unique_ptr<Engine::SolverCollider> collider);

 private:
  // The serials of the two colliders, lower first. Contacts are reported in this order.
  using Key = std::pair<std::uint64_t, std::uint64_t>;
  using Call = void (ContactListener::*)(GameObject&);

  // A handler may disable a collider, but objects last until the end of the frame.
  struct Side {
    Ref<Engine::SolverCollider> collider;
    GameObject* object;
    Ref<GameObject> carrier;  // the body's object, if that is another
  };

  struct Pair {
    Side first, second;

    bool Alive() const { return first.collider && second.collider; }
  };
  using Pairs = std::map<Key, Pair>;

  static Key KeyOf(const Engine::SolverCollider& a, const Engine::SolverCollider& b);
  static void Note(Pairs& pairs, Engine::SolverCollider& a, Engine::SolverCollider& b);
  static void Tell(const Pair& pair, Call call);

  void PreSolve(b2Contact* contact, const b2Manifold*) override;
  void ReportCollisions();
  void ReportOverlap(const Key& key, const Pair& pair);
  template <class Test>
  void EndOverlaps(Test ended);

  Pairs touchingNow_, touchingBefore_;
  Pairs overlappingNow_;
  Pairs entered_;  // those whose entry has been told, and whose exit has not
};
