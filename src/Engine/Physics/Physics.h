// A scene's rules of physics, and questions about where its colliders are.
#pragma once

#include <initializer_list>
#include <optional>
#include <utility>

#include "Engine/Core/GameObject.h"

class Collider;

struct RayHit {
  GameObject* object;
  Collider* collider;
  Vec2 point;
  float distance;
};

namespace Physics {

// The rules last until the scene unloads. At first all layers meet, and gravity is the Earth's.
void SetLayersMeet(Layer a, Layer b, bool meet);
// From now on only these pairs of layers meet.
void SetMeetingLayers(std::initializer_list<std::pair<Layer, Layer>> pairs);
LayerMask LayersMeeting(Layer layer);

Vec2 Gravity();
void SetGravity(Vec2 gravity);

// These two see triggers too, and every object where it stands at this moment.

// The nearest collider along the ray. One that contains the origin is hit at once.
std::optional<RayHit> Raycast(Vec2 origin, Vec2 direction, float distance, LayerMask mask = kAllLayers);
// Of the colliders that contain the point, the one enabled first; null if there is none.
Collider* OverlapPoint(Vec2 point, LayerMask mask = kAllLayers);

}  // namespace Physics
