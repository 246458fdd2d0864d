// Pausing is a flag and game time runs on, so whatever must stand still in a pause does so by one of these.
#pragma once

#include "Engine/Core/Component.h"

// Freezes the Body on its object while the match is paused, and lets it go on at the same speed afterwards.
class HoldWhilePaused : public Component {
  void OnStep() override;
};

// Goes straight on unless the match is paused.
Routine UntilUnpaused();

// Waits that count only while the match is not paused, and only while play is live.
Routine UnpausedSeconds(float seconds);
Routine LiveSeconds(float seconds);
