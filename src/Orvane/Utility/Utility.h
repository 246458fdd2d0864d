// Small tools for objects, cameras and routines.
#pragma once

#include <functional>
#include <iterator>

#include "Engine/Core/GameObject.h"
#include "Engine/Core/Random.h"

class Animator;
class Camera;

namespace Orvane::Utility {

void DestroyAllChildren(const GameObject& parent);

// The first child that is itself switched off, or null.
GameObject* GetFirstInactiveChildren(const GameObject& parent);

// Both start at the world point of the bottom left corner, so they are upright only if their subject is.
Rect CameraWorldRect(const Camera& camera);
Rect ToWorldRect(const GameObject& object);

// Whether the pointer is over something on the interface layer that takes fingers.
bool IsOverGUI();

// Lasts as long as the animator's current state, in game time.
Routine WaitForAnimation(const Animator& animator);
Routine CallAfterFrames(int frameCount, std::function<void()> fn);

// In place, with the run's seeded randomness.
template <class Items>
Items& Shuffle(Items& items) {
  const int count = static_cast<int>(std::size(items));
  const auto first = std::begin(items);
  for (int i = 0; i < count - 1; ++i) std::iter_swap(std::next(first, i), std::next(first, Random::Int(i, count)));
  return items;
}

}  // namespace Orvane::Utility
