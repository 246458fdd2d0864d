// The base of every script and of every part that the engine attaches to an object.
#pragma once

#include <cstdint>

#include "Engine/Core/Ref.h"
#include "Engine/Core/Routine.h"
#include "Engine/Core/Scheduler.h"

class GameObject;
namespace Engine {
class World;
}

// The calls that recur, in the order in which a frame makes them.
enum class Phase { Step, Frame, Animate, LateFrame, Layout, Count };

class Component : public Referable {
 public:
  virtual ~Component() = default;

  // Not yet known in the constructor.
  GameObject& Object() const { return *object_; }

  // A disabled component gets no recurring calls, but its routines go on.
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Enabled, and on an active object.
  bool Running() const { return running_; }

  // Takes this component off its object at the end of the frame.
  void Destroy();

  // Runs the routine at once, up to its first wait. It ends when the object is deactivated or destroyed; on an
  // inactive object it never begins.
  Ref<Task> Start(Routine routine);
  void StopRoutines();

 protected:
  // Once, when the object is first active, after its scene or template has set all the fields.
  virtual void OnCreate() {}
  virtual void OnEnable() {}
  // Once, before any recurring call or drawing.
  virtual void OnFirstFrame() {}
  virtual void OnDisable() {}
  // Only if OnCreate was called.
  virtual void OnDestroy() {}

  // These two reach a component on an active object even while it is disabled, as a manager that switches itself
  // off until it is started must still hear the app leave and return.
  virtual void OnAppFocus(bool /*hasFocus*/) {}
  // Also called once with false, just before OnFirstFrame.
  virtual void OnAppPause(bool /*paused*/) {}

  // Each of these takes its component off that phase's list, so a call that is not overridden is made only once.
  // An override must therefore never call the version that it replaces here.
  virtual void OnStep() { Ignore(Phase::Step); }
  virtual void OnFrame() { Ignore(Phase::Frame); }
  virtual void OnAnimate() { Ignore(Phase::Animate); }
  virtual void OnLateFrame() { Ignore(Phase::LateFrame); }
  virtual void OnLayout() { Ignore(Phase::Layout); }

 private:
  friend class GameObject;
  friend class Engine::World;

  // Running, or disabled since its first-frame call: one disabled from the start waits for its call, so that the word
  // just before it stays the first that it hears of the app.
  bool HearsTheApp() const;
  void Ignore(Phase phase) { ignoredPhases_ |= 1 << static_cast<int>(phase); }
  bool Ignores(Phase phase) const { return ignoredPhases_ & 1 << static_cast<int>(phase); }

  // These two bring the component in line with its object's state, whatever that is by now.
  void CreateIfActive();
  void UpdateRunning();

  GameObject* object_ = nullptr;
  std::uint64_t serial_ = 0;  // order of creation
  std::uint8_t ignoredPhases_ = 0;
  bool enabled_ = true;
  bool created_ = false;
  bool running_ = false;
  bool hadFirstFrame_ = false;
  bool hasRoutines_ = false;
  bool dying_ = false;
};
