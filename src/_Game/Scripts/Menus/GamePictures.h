// A picture for each game, of which a window shows the current game's.
#pragma once

#include "_Game/Scripts/GameManager/GamesInfo.h"

using DrawGamePicture = std::function<void(GameObject& picture, const GameInfo& game)>;

// Adds a hidden child for every value of Juego, in order. `draw` fills one each time that it is shown, so the art of
// the other nine games is never held in memory.
void AddGamePictures(GameObject& container, const DrawGamePicture& draw);
