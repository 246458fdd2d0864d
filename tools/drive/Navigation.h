// Getting about the app by taps alone. Whatever cannot be done throws DriveError.
#pragma once

#include <string_view>

#include "_Game/Scripts/GameManager/MatchTypes.h"
#include "drive/Harness.h"

// Whether a finger could land on an object of that name right now.
bool CanTap(std::string_view name);

// Touches and releases it, after dragging its list if it is out of view.
void Tap(Harness& app, std::string_view name);

// From anywhere, past any ad, form, popup and window, to a menu that takes taps.
void GoToMenu(Harness& app);

// On to the first frame of play.
void StartMatch(Harness& app, Juego game, ModoJuego mode, Character character);
