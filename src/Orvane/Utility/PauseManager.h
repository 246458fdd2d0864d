// Freezes the whole app while something covers it: game time, sound, buttons, animators and particles.
#pragma once

namespace Orvane::PauseManager {

// Suspensions are counted, and the app goes on when the last has ended. Animators then run at speed 1, whatever
// their speed was before.
void Suspend();
void Resume();

bool IsSuspended();

// Whether the back key went down in this frame for the app. Like the buttons, it is dead during a suspension, and
// while a consent form or a full-screen ad covers the app, since that screen takes the key.
bool BackKeyPressed();

// Stops game time and sound alone. Holds and suspensions may overlap in any order: the first saves the time scale and
// the sound's pause, and the last restores them.
void HoldTimeAndSound();
void ReleaseTimeAndSound();

}  // namespace Orvane::PauseManager
