/*
 * Calls components phase by phase and takes objects and components apart. Newcomers queue until
 * CallFirstFrames gives them their first frame and enters them in the phase lists, which are
 * sorted by serial. DestroyLater only notes what is doomed; DestroyDue carries it out through
 * DestroyNow and Retire, which clears the phase lists before a component is freed.
 */
#include "Engine/Core/World.h"

#include <algorithm>

#include "Engine/Core/Time.h"

namespace Engine {

World::World() {
  root_.UpdateActive();
  persistent_ = &root_.AddChild("Persistent");
}

// A first-frame call may bring more components to life, which get theirs in the next round.
void World::CallFirstFrames() {
  while (!newcomers_.empty()) {
    auto round = std::exchange(newcomers_, {});
    std::erase_if(round, [](const auto& component) { return !component; });
    std::ranges::sort(round, {}, [](const auto& component) { return component->serial_; });

    for (const auto& component : round) {
      // A component that is not running leaves the queue with its flag unset, so it can be queued
      // again; one queued twice finds the flag set and is passed over.
      if (!component->running_ || std::exchange(component->hadFirstFrame_, true)) continue;
      for (auto& list : phases_) {
        // A newcomer can have a lower serial than components already listed, so it is inserted at
        // its place rather than appended.
        list.insert(std::ranges::upper_bound(list, component->serial_, {}, &Component::serial_), component.Get());
      }
      component->OnAppPause(false);
      component->OnFirstFrame();
    }
  }
}

void World::Call(Phase phase) {
  static constexpr auto kCalls = std::to_array(
      {&Component::OnStep, &Component::OnFrame, &Component::OnAnimate, &Component::OnLateFrame, &Component::OnLayout});
  static_assert(kCalls.size() == static_cast<std::size_t>(Phase::Count), "one call for each phase, in its order");
  CallFirstFrames();

  auto& list = phases_[static_cast<int>(phase)];
  bool anyIgnores = false;
  for (Component* component : list) {
    if (!component->running_) continue;
    (component->*kCalls[static_cast<int>(phase)])();
    anyIgnores |= component->Ignores(phase);
  }
  // Dropped only after the loop, since erasing inside it would invalidate its iterators.
  if (anyIgnores) std::erase_if(list, [phase](const Component* component) { return component->Ignores(phase); });
}

void World::CallAppFocus(bool hasFocus) {
  for (Component* component : root_.GetAll<Component>()) {
    if (component->HearsTheApp()) component->OnAppFocus(hasFocus);
  }
}

void World::CallAppPause(bool paused) {
  for (Component* component : root_.GetAll<Component>()) {
    if (component->HearsTheApp()) component->OnAppPause(paused);
  }
}

void World::DestroyLater(GameObject& object, float delay) {
  const auto known = std::ranges::find(doomedObjects_, &object, [](const Doomed& d) { return d.object.Get(); });
  const double time = Time::Now() + delay - Clock::kTolerance;
  if (known == doomedObjects_.end()) return doomedObjects_.push_back({object, time});
  // The earlier time wins: at time 10, delays of 5 and then 2 leave 11.99999.
  known->time = std::min(known->time, time);
}

// By index, since a dying script may doom others.
void World::DestroyDue() {
  for (std::size_t i = 0; i < doomedObjects_.size(); ++i) {
    const Doomed& doomed = doomedObjects_[i];
    // DestroyNow may grow the list and move its entries, so doomed is not read after it.
    if (doomed.time <= Time::Now() && doomed.object) DestroyNow(*doomed.object);
  }
  std::erase_if(doomedObjects_, [](const Doomed& doomed) { return !doomed.object; });

  for (std::size_t i = 0; i < doomedComponents_.size(); ++i) {
    // A component that went with its object has an expired Ref by now and is skipped.
    if (Component* component = doomedComponents_[i].Get()) DestroyNow(*component);
  }
  doomedComponents_.clear();
}

void World::Unload(GameObject& root) {
  unloading_ = true;
  DestroyNow(root);
  unloading_ = false;
}

void World::DestroyNow(GameObject& object) {
  object.dormant_ = true;
  object.UpdateActive();
  Retire(object.GetAll<Component>(true));
  object.Visit(true, [](GameObject& part) { part.ExpireRefs(); });
  object.Detach();
}

void World::DestroyNow(Component& component) {
  Retire({&component});
  std::erase_if(component.object_->components_, [&](const auto& owned) { return owned.get() == &component; });
}

void World::Retire(const std::vector<Component*>& components) {
  // All are marked and stopped before the first OnDestroy, so that none is still running while
  // another is taken down.
  for (Component* component : components) {
    component->dying_ = true;
    component->StopRoutines();
    component->UpdateRunning();
  }
  for (Component* component : components) {
    if (component->created_) component->OnDestroy();
  }
  PerRun<Scheduler>().Sweep();
  // Refs expire only after the OnDestroy calls, so that those can still reach the others being
  // destroyed.
  for (Component* component : components) component->ExpireRefs();
  for (auto& list : phases_) std::erase_if(list, [](const Component* component) { return component->dying_; });
}

}  // namespace Engine
