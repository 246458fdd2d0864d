/*
 * Moves a component through its life as its own flags and its object's activity change. Creation
 * comes first, as a component counts as running only once created, and enabling or disabling is
 * reported only when the running state really changes.
 */
#include "Engine/Core/Component.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Core/PerRun.h"
#include "Engine/Core/World.h"

using Engine::Scheduler;
using Engine::World;

void Component::SetEnabled(bool enabled) {
  enabled_ = enabled;
  UpdateRunning();
}

void Component::Destroy() { PerRun<World>().DestroyLater(*this); }

Ref<Task> Component::Start(Routine routine) {
  if (!object_->Active() || dying_) return {};
  hasRoutines_ = true;
  return PerRun<Scheduler>().Start(*this, std::move(routine));
}

void Component::StopRoutines() {
  if (std::exchange(hasRoutines_, false)) PerRun<Scheduler>().StopAllOf(*this);
}

void Component::CreateIfActive() {
  if (created_ || dying_ || !object_->Active()) return;
  // Set before the call, so that coming back here from within OnCreate does not create it twice.
  created_ = true;
  OnCreate();
}

bool Component::HearsTheApp() const { return running_ || (hadFirstFrame_ && !dying_ && object_->Active()); }

void Component::UpdateRunning() {
  const bool running = created_ && enabled_ && !dying_ && object_->Active();
  // The new state is stored before the callbacks, so one that switches the component again
  // compares against the right value.
  if (std::exchange(running_, running) == running) return;
  if (!running) return OnDisable();
  if (!hadFirstFrame_) PerRun<World>().AwaitFirstFrame(*this);
  OnEnable();
}
