// Seats a bot at one side of the running match, until the scene changes.
#pragma once

#include "_Game/Scripts/GameManager/MatchTypes.h"
#include "drive/Bots/Bot.h"

// Throws DriveError outside a game's scene.
void AddBot(int player);
void RemoveBot(int player);

// Each game's file in this folder defines this for its own game.
template <Juego>
void AttachBot(GameObject& seat, int player);
