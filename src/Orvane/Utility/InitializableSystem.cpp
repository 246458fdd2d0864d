/*
 * Drives a service through its start: the status becomes pending, Initialize runs, and the service
 * reports a pass or a failure. A failure schedules another start after a growing delay, so starts
 * go on for as long as they fail. The waiting routines do not use the events; they poll the
 * status.
 */
#include "Orvane/Utility/InitializableSystem.h"

#include <cxxabi.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <typeinfo>

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"

namespace Orvane {
namespace {

// Caps the retry delay at 2^6 = 64 seconds.
constexpr float kMostRetryDoublings = 6;
constexpr double kNever = std::numeric_limits<double>::infinity();

enum class Failure { KeepsWaiting, EndsTheWait };

Routine WaitFor(Ref<const InitializableSystem> system, Failure failure, double deadline, float interval) {
  // A destroyed service matches no status, so only a deadline can end a wait on it.
  const auto is = [&system](InitializationStatus status) { return system && system->initializationStatus() == status; };
  while (!is(InitializationStatus::PASS)) {
    if (failure == Failure::EndsTheWait && is(InitializationStatus::FAIL)) break;
    // Tested after the status, so a pass seen at the deadline still counts. kNever is never
    // reached.
    if (Time::RealNow() + Clock::kTolerance >= deadline) break;
    co_await RealSeconds(interval);
  }
}

}  // namespace

void InitializableSystem::OnFirstFrame() {
  if (_initializeOnStart) StartInitialization();
}

void InitializableSystem::StartInitialization() {
  Log::Info("[{}.StartInitialization]", ClassName());
  // Set before Initialize, which may report at once: a failure is ignored unless the status is
  // pending.
  _initializationStatus = InitializationStatus::PENDING;
  Initialize();
}

void InitializableSystem::StartInitializationWithDelay(float delay) { Start(StartAfter(delay)); }

Routine InitializableSystem::StartAfter(float delay) {
  co_await Seconds(delay);
  StartInitialization();
}

void InitializableSystem::InitializationPass() {
  Log::Info("[{}.Initialize]: PASS", ClassName());
  // Set before the event, because handlers may read the status, as NetworkInitializationChecker
  // does when it counts passes.
  _initializationStatus = InitializationStatus::PASS;
  OnInitializationPass.Raise();
}

void InitializableSystem::InitializationFail() {
  // Drops a failure that follows a pass or repeats an earlier one, so one start schedules at most
  // one retry.
  if (_initializationStatus != InitializationStatus::PENDING) return;
  Log::Error("[{}.Initialize]: FAIL", ClassName());
  _initializationStatus = InitializationStatus::FAIL;
  OnInitializationFail.Raise();

  // Counted before the delay is read: the first failure waits 2 seconds, the second 4, the sixth
  // and later ones 64.
  ++_initializationRetryCount;
  Log::Info("[{}.Initialize]: RETRY after {:g} seconds", ClassName(), GetRetryDelay());
  StartInitializationWithDelay(GetRetryDelay());
}

float InitializableSystem::GetRetryDelay() const {
  return std::exp2(std::min(_initializationRetryCount, kMostRetryDoublings));
}

Routine InitializableSystem::WaitToInitialize(float waitInterval) const {
  return WaitFor(this, Failure::KeepsWaiting, kNever, waitInterval);
}

Routine InitializableSystem::WaitToPassOrFail(float waitInterval) const {
  return WaitFor(this, Failure::EndsTheWait, kNever, waitInterval);
}

Routine InitializableSystem::WaitToInitializeOrTimeOut(double realStartTime, float maxTime, float waitInterval) const {
  // The time counts from the caller's start: 100 with a maxTime of 5 ends at 105, however late the
  // wait begins.
  return WaitFor(this, Failure::KeepsWaiting, realStartTime + maxTime, waitInterval);
}

// The concrete service's class, without its namespace.
std::string InitializableSystem::ClassName() const {
  const char* mangled = typeid(*this).name();
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr);
  // Demangling returns null on failure, and the raw name then serves. Otherwise the buffer is ours
  // to free.
  const std::string name = demangled ? demangled : mangled;
  std::free(demangled);
  // Without a colon rfind gives npos, and npos + 1 is 0, which keeps the whole name.
  return name.substr(name.rfind(':') + 1);
}

}  // namespace Orvane
