// Walks its object across a NavMesh to a destination, at an even speed and without turning it.
//
// With a Body on the same object it steers by setting that body's velocity at every step, over whatever scripts set in
// between: it bumps, is pushed, and finds its way on from there. Disabled, it stops and keeps its destination.
#pragma once

#include <optional>
#include <vector>

#include "Engine/Navigation/NavMesh.h"

class Body;

class NavAgent final : public Component {
 public:
  explicit NavAgent(NavMesh& mesh);

  float speed = 1;  // world units a second

  // Cheap enough for every frame. For a place that it cannot reach, the agent goes as near as it can.
  void SetDestination(Vec2 destination) { destination_ = destination; }

  // Along the way to the latest destination; 0 without one.
  float RemainingDistance();

  // What it walks at, pushes aside. Exactly zero once it has arrived.
  Vec2 Velocity() const { return velocity_; }

 private:
  void OnFirstFrame() override;
  void OnDisable() override;
  void OnStep() override;
  void OnFrame() override;

  void Plan();
  Vec2 Walk(float seconds);

  Ref<NavMesh> mesh_;
  Ref<Body> body_;
  std::optional<Vec2> destination_;
  std::optional<Vec2> plannedFor_;
  std::vector<Vec2> corners_;  // those still ahead
  Vec2 expectedAt_{};
  Vec2 velocity_{};
};
