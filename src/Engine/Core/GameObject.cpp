/*
 * Grows and rearranges the tree of objects and passes activity down it. An object's own switch,
 * its dormant flag and its parent's state combine into active_; SpreadActive recomputes that down
 * a subtree, and UpdateActive then updates the affected components. Objects move between lists of
 * children as unique_ptrs, through Detach, so references to them stay good.
 */
#include "Engine/Core/GameObject.h"

#include <algorithm>

#include "Engine/Core/PerRun.h"
#include "Engine/Core/World.h"

using Engine::World;

GameObject::GameObject(std::string name) : name(std::move(name)) {}
GameObject::~GameObject() = default;

GameObject& GameObject::AddChild(std::string childName, const Place& place) {
  GameObject& child = *children_.emplace_back(std::make_unique<GameObject>(std::move(childName)));
  child.SetSpatialParent(this);
  child.SetPlace(place);
  child.layer = layer;
  child.active_ = active_;
  return child;
}

GameObject& GameObject::Instantiate(const Template& recipe) {
  GameObject& child = AddChild(recipe.name);
  child.dormant_ = true;
  // AddChild copied the parent's state. Left at true, it would look unchanged to UpdateActive
  // below, which would then skip the components.
  child.active_ = false;
  recipe.build(child);
  child.dormant_ = false;
  child.UpdateActive();
  return child;
}

GameObject& GameObject::Instantiate(const Template& recipe, Vec2 worldPosition) {
  return Instantiate({recipe.name, [&](GameObject& child) {
                        recipe.build(child);
                        // Set while the child is still dormant, so its components find it in
                        // position when they are created.
                        child.SetPosition(worldPosition);
                      }});
}

void GameObject::SetParent(GameObject& parent) {
  if (&parent == Parent()) return;
  // Detach looks the object up under its old parent, so it must run before SetSpatialParent. The
  // object becomes the last child.
  parent.children_.push_back(Detach());
  SetSpatialParent(&parent);
  UpdateActive();
}

std::size_t GameObject::SiblingIndex() const {
  const auto& siblings = Parent()->children_;
  return std::ranges::find(siblings, this, &std::unique_ptr<GameObject>::get) - siblings.begin();
}

void GameObject::SetSiblingIndex(std::size_t index) {
  auto& siblings = Parent()->children_;
  auto self = Detach();
  // The index counts the other siblings, as this one is already out: among three, an index of 9
  // becomes 2, the end.
  siblings.insert(siblings.begin() + std::min(index, siblings.size()), std::move(self));
}

GameObject* GameObject::Find(std::string_view wanted) const {
  for (const auto& child : children_) {
    if (GameObject* found = child->name == wanted ? child.get() : child->Find(wanted)) return found;
  }
  return nullptr;
}

void GameObject::SetActive(bool active) {
  if (std::exchange(activeSelf_, active) != active) UpdateActive();
}

void GameObject::Restart() {
  SetActive(false);
  SetActive(true);
}

void GameObject::Destroy(float delay) { PerRun<World>().DestroyLater(*this, delay); }
void GameObject::KeepAcrossScenes() { SetParent(PerRun<World>().Persistent()); }

void GameObject::Visit(bool includeInactive, const std::function<void(GameObject&)>& visit) {
  if (!active_ && !includeInactive) return;
  visit(*this);
  for (const auto& child : children_) child->Visit(includeInactive, visit);
}

Component& GameObject::Attach(std::unique_ptr<Component> owned) {
  Component& component = *components_.emplace_back(std::move(owned));
  component.object_ = this;
  component.serial_ = PerRun<World>().NextSerial();
  component.CreateIfActive();
  component.UpdateRunning();
  return component;
}

std::unique_ptr<GameObject> GameObject::Detach() {
  auto& siblings = Parent()->children_;
  const auto slot = siblings.begin() + SiblingIndex();
  // Moved out first, since erasing a slot that still owned the object would destroy it.
  auto self = std::move(*slot);
  siblings.erase(slot);
  return self;
}

// The whole subtree changes before any handler runs, so a handler sees a settled tree and may change it again.
void GameObject::UpdateActive() {
  std::vector<Component*> affected;
  SpreadActive(affected);
  // Serials follow the order of attachment, wherever in the subtree the components sit.
  std::ranges::sort(affected, {}, &Component::serial_);
  for (Component* component : affected) component->CreateIfActive();
  // A second pass, so that no component is updated before all have had their turn at creation.
  for (Component* component : affected) component->UpdateRunning();
}

void GameObject::SpreadActive(std::vector<Component*>& affected) {
  const bool active = activeSelf_ && !dormant_ && (!Parent() || Parent()->active_);
  // Descendants depend on this object only through active_, so if that stays the same the walk can
  // stop.
  if (std::exchange(active_, active) == active) return;
  for (const auto& component : components_) {
    if (!active) component->StopRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children_) child->SpreadActive(affected);
}

void GameObject::InvalidateChildren() {
  for (const auto& child : children_) child->Invalidate();
}
