/*
 * Polls the manager's state to hold bodies and routines still.
 */
#include "_Game/Scripts/Games/Pausing.h"

#include "Engine/Core/Time.h"
#include "Engine/Physics/Body.h"
#include "_Game/Scripts/GameManager/GameManager.h"

namespace {

bool Unpaused() { return !Manager().pauseGame; }
bool Live() { return Manager().IsLive(); }

// Each frame is taken off after it has passed, and only if the test holds then. A time of zero or
// less returns without waiting a frame.
Routine CountedSeconds(double left, bool (*counts)()) {
  while (left > Clock::kTolerance) {
    co_await NextFrame();
    if (counts()) left -= Time::Delta();
  }
}

}  // namespace

void HoldWhilePaused::OnStep() { Object().Get<Body>()->SetFrozen(Manager().pauseGame); }

Routine UntilUnpaused() { co_await Until(Unpaused); }
Routine UnpausedSeconds(float seconds) { return CountedSeconds(seconds, Unpaused); }
Routine LiveSeconds(float seconds) { return CountedSeconds(seconds, Live); }
