// The tree of all objects, and the lists from which a frame calls their components. Scripts use Scenes instead. Private
// to the engine.
#pragma once

#include <array>
#include <vector>

#include "Engine/Core/GameObject.h"

namespace Engine {

class World {
 public:
  World();

  // Holds the scene's root and then the root of what persists.
  GameObject& Root() { return root_; }
  GameObject& Persistent() { return *persistent_; }

  std::uint64_t NextSerial() { return ++lastSerial_; }
  void AwaitFirstFrame(Component& component) { newcomers_.push_back(component); }

  void CallFirstFrames();
  // Makes any first-frame calls that are owed, then this phase's calls.
  void Call(Phase phase);
  void CallAppFocus(bool hasFocus);
  void CallAppPause(bool paused);

  void DestroyLater(GameObject& object, float delay);
  void DestroyLater(Component& component) { doomedComponents_.push_back(component); }
  void DestroyDue();

  // Destroys a whole scene, or the persistent objects, now. Only between frames.
  void Unload(GameObject& root);
  bool Unloading() const { return unloading_; }

 private:
  struct Doomed {
    Ref<GameObject> object;
    double time;
  };

  void DestroyNow(GameObject& object);
  void DestroyNow(Component& component);
  void Retire(const std::vector<Component*>& components);

  GameObject root_{"World"};
  GameObject* persistent_;
  std::uint64_t lastSerial_ = 0;
  bool unloading_ = false;

  // Plain pointers are safe in these lists: components die only between phases, in Retire.
  std::array<std::vector<Component*>, static_cast<int>(Phase::Count)> phases_;
  std::vector<Ref<Component>> newcomers_;
  std::vector<Doomed> doomedObjects_;
  std::vector<Ref<Component>> doomedComponents_;
};

}  // namespace Engine
