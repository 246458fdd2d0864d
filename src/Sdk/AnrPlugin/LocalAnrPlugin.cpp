/*
 * Hangs a watchdog component on an object that outlives scene changes, and passes each stall it
 * reports on as onAnrDetected.
 */
#include "Sdk/AnrPlugin/LocalAnrPlugin.h"

#include "Engine/Core/Scenes.h"

namespace Sdk {

void LocalAnrPlugin::Start() {
  if (watchdog || !watches) return;
  if (kStart.Get() == Outcome::Fail) onDebug.Raise("The watchdog could not be started");
  // Every outcome but Succeed leaves watchdog empty, so a later Start() asks the step again.
  if (kStart.Get() != Outcome::Succeed) return;

  watchdog = Scenes::Root().AddChild("AnrWatchdog").Add<Watchdog>(watchdogNap);
  watchdog->Object().KeepAcrossScenes();
  watchdog->onStall.Add(*watchdog, [this] {
    onAnrDetected.Raise(fmt::format("The main thread did not respond for {} ms", watchdog->limit.load().count()));
  });
}

void LocalAnrPlugin::ForceAnr() {
  if (watchdog) watchdog->StallUntilNoticed();
}

}  // namespace Sdk
