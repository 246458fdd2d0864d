/*
 * Subscribes to the services on creation and recounts their statuses at each report. When a count
 * reaches the size of the list, the matching event is raised and its handlers are removed, so that
 * it is not raised again. A timer runs alongside and reports failure if nothing has passed by its
 * end.
 */
#include "Orvane/Utility/NetworkInitializationChecker.h"

#include <algorithm>

#include "Engine/Core/Log.h"

namespace Orvane {

void NetworkInitializationChecker::OnCreate() {
  Log::Info("[NetworkInitializationChecker] Awake");
  RegisterInstance();
  for (const auto& system : networkSystems) {
    if (!system) continue;
    system->OnInitializationPass.Add(*this, &NetworkInitializationChecker::CheckAllPassed);
    system->OnInitializationFail.Add(*this, &NetworkInitializationChecker::CheckAllFailed);
  }
  timeoutCoroutine = Start(TimeOut());
}

void NetworkInitializationChecker::CheckAllPassed() {
  if (CountWith(InitializationStatus::PASS) < networkSystems.size()) return;
  Log::Info("[NetworkInitializationChecker] All systems pass initialization!");
  OnSystemsInitialized.Raise();
  // Each entry was just counted as passed, so none is null here.
  for (const auto& system : networkSystems) system->OnInitializationPass.Remove(*this);
  if (timeoutCoroutine) timeoutCoroutine->Stop();
}

void NetworkInitializationChecker::CheckAllFailed() {
  // A retry makes a service pending again, so all must stand at FAIL at the same moment.
  if (CountWith(InitializationStatus::FAIL) < networkSystems.size()) return;
  Log::Info("[NetworkInitializationChecker] All systems failed to initialze!");
  ReportFailure();
  if (timeoutCoroutine) timeoutCoroutine->Stop();
}

Routine NetworkInitializationChecker::TimeOut() {
  co_await RealSeconds(timeoutSecondsToFail);
  // A single pass keeps the time-out silent, even while others are pending.
  if (CountWith(InitializationStatus::PASS) > 0) co_return;
  Log::Info("[NetworkInitializationChecker] All systems failed to initialze at timeout!");
  ReportFailure();
}

void NetworkInitializationChecker::ReportFailure() {
  OnSystemsFailed.Raise();
  for (const auto& system : networkSystems) {
    if (system) system->OnInitializationFail.Remove(*this);
  }
}

// A null entry is not counted but adds to the size, so with one in the list only the time-out can
// report.
std::size_t NetworkInitializationChecker::CountWith(InitializationStatus status) const {
  return std::ranges::count_if(
      networkSystems, [status](const auto& system) { return system && system->initializationStatus() == status; });
}

}  // namespace Orvane
