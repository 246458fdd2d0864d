// Seeded random taps, drags, holds, keys and app switches, on up to four fingers.
#pragma once

#include "drive/Harness.h"

// It never confirms leaving the app, and ends in the foreground with nothing held.
void RunMonkey(Harness& app, double seconds);
