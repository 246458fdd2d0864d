// A node of the scene's tree. It owns its children and its components; everyone else holds a Ref.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Engine/Core/Component.h"
#include "Engine/Core/Spatial.h"

// Layers sort objects for cameras, contacts and rays. A scene names its own, from kFirstSceneLayer to 15.
using Layer = int;
using LayerMask = std::uint32_t;
inline constexpr Layer kDefaultLayer = 0, kUiLayer = 1, kFirstSceneLayer = 2;
inline constexpr LayerMask kAllLayers = ~LayerMask{};
constexpr LayerMask MaskOf(auto... layers) { return (LayerMask{} | ... | (LayerMask{1} << layers)); }

// A recipe for an object: `build` fills a new, empty one.
struct Template {
  std::string name;
  std::function<void(GameObject&)> build;
};

class GameObject final : public Referable, public Spatial {
 public:
  explicit GameObject(std::string name);
  ~GameObject();

  std::string name;
  std::string tag;
  Layer layer = kDefaultLayer;  // a new child takes its parent's
  float opacity = 1;            // multiplies down the tree

  // Lower orders are drawn first, and equal ones in the order of the tree. Unset, it is the parent's.
  std::optional<int> sortingOrder;

  GameObject* Parent() const { return static_cast<GameObject*>(SpatialParent()); }
  const std::vector<std::unique_ptr<GameObject>>& Children() const { return children_; }
  GameObject& Child(std::size_t index) const { return *children_.at(index); }
  GameObject& AddChild(std::string name, const Place& place = {});

  // Builds a child from a template. Its components are told of their creation once all of it stands.
  GameObject& Instantiate(const Template& recipe);
  GameObject& Instantiate(const Template& recipe, Vec2 worldPosition);

  // Keeps the local place.
  void SetParent(GameObject& parent);
  std::size_t SiblingIndex() const;
  void SetSiblingIndex(std::size_t index);

  // The first object of that name below this one, active or not.
  GameObject* Find(std::string_view name) const;

  // Active: switched on, and so are all its ancestors. Switching takes effect at once.
  bool Active() const { return active_; }
  bool ActiveSelf() const { return activeSelf_; }
  void SetActive(bool active);

  // Off and on again, which restarts animators and particles.
  void Restart();

  // Takes effect at the end of the frame in which that much game time has passed.
  void Destroy(float delay = 0);

  // Moves this object, with its children, out of the scene so that it survives scene loads.
  void KeepAcrossScenes();

  // On an object that is already live, the component is created before this returns.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
  }

  // For a component that must be set up before it is created.
  Component& Attach(std::unique_ptr<Component> component);

  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // The first component of that class, or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
  }

  template <class T>
  T* GetInParents() const {
    T* own = Get<T>();
    return own || !Parent() ? own : Parent()->GetInParents<T>();
  }

  // Those on this object and below it, in the order of the tree.
  template <class T>
  std::vector<T*> GetAll(bool includeInactive = false) {
    std::vector<T*> all;
    Visit(includeInactive, [&all](GameObject& object) {
      for (const auto& component : object.components_) {
        if (auto* found = dynamic_cast<T*>(component.get())) all.push_back(found);
      }
    });
    return all;
  }

  // Calls `visit` for this object and those below it, parents first. It must not change the tree.
  void Visit(bool includeInactive, const std::function<void(GameObject&)>& visit);

 private:
  friend class Engine::World;

  std::unique_ptr<GameObject> Detach();
  void UpdateActive();
  void SpreadActive(std::vector<Component*>& affected);
  void InvalidateChildren() override;

  std::vector<std::unique_ptr<Component>> components_;
  std::vector<std::unique_ptr<GameObject>> children_;
  bool activeSelf_ = true;
  bool active_ = false;
  bool dormant_ = false;  // being built or torn down: inactive whatever its switch says
};
