// Routines: coroutines that a component starts and the engine resumes, and the things that they wait for.
//
// A routine outlives the call that made it, so it takes its arguments by value, and a capturing lambda is never one.
#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <type_traits>
#include <utility>

namespace Engine {
class Scheduler;
}

// What a suspended routine waits for, and where it goes on.
struct Wait {
  enum class Kind { GameTime, RealTime, Condition, EndOfFrame };

  Kind kind = Kind::GameTime;
  double seconds = 0;
  std::function<bool()> condition;
  std::coroutine_handle<> resume;
};

// Does nothing until it is given to Component::Start or awaited by another routine.
class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  struct ReturnToCaller : std::suspend_always {
    std::coroutine_handle<> await_suspend(Handle done) const noexcept { return done.promise().caller; }
  };

  struct promise_type {
    Wait* wait = nullptr;  // shared by a routine and all those that it awaits
    std::coroutine_handle<> caller = std::noop_coroutine();

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { std::terminate(); }
  };

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  ~Routine() {
    if (handle_) handle_.destroy();
  }

  bool await_ready() const { return false; }
  void await_resume() const {}
  Handle await_suspend(Handle caller) {
    handle_.promise() = {caller.promise().wait, caller};
    return handle_;
  }

 private:
  friend class Engine::Scheduler;
  explicit Routine(Handle handle) : handle_(handle) {}

  Handle handle_;
};

class TimedWait : public std::suspend_always {
 public:
  constexpr TimedWait(Wait::Kind kind, double seconds) : kind_(kind), seconds_(seconds) {}
  void await_suspend(Routine::Handle routine) const { *routine.promise().wait = {kind_, seconds_, {}, routine}; }

 private:
  Wait::Kind kind_;
  double seconds_;
};

// Even a wait of zero lasts until the next frame.
constexpr TimedWait Seconds(double seconds) { return {Wait::Kind::GameTime, seconds}; }
constexpr TimedWait RealSeconds(double seconds) { return {Wait::Kind::RealTime, seconds}; }
constexpr TimedWait NextFrame() { return RealSeconds(0); }
constexpr TimedWait EndOfFrame() { return {Wait::Kind::EndOfFrame, 0}; }

// Goes straight on if the condition holds, and otherwise asks again every frame.
template <class Condition>
class Until {
  // GCC 12 destroys a lambda's captures twice inside co_await. The routine's locals outlive the wait anyway.
  static_assert(std::is_trivially_destructible_v<Condition>, "capture by reference");

 public:
  explicit Until(Condition condition) : condition_(condition) {}

  bool await_ready() { return condition_(); }
  void await_resume() const {}
  void await_suspend(Routine::Handle routine) const {
    *routine.promise().wait = {Wait::Kind::Condition, 0, condition_, routine};
  }

 private:
  Condition condition_;
};
