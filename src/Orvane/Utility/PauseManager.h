// Freezes the whole app while something covers it: game time, sound, buttons, animators and particles.
#pragma once

namespace Orvane::PauseManager {

// Suspensions are counted, and the app goes on when the last has ended. Animators then run at speed 1, whatever
// their speed was before.
void Suspend();
void Resume();

bool IsSuspended();

}  // namespace Orvane::PauseManager
