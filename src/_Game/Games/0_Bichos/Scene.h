// The hippos game's scene, and the pieces that it is built from.
#pragma once

#include "Engine/Core/GameObject.h"
#include "_Game/Scripts/GameManager/GamesInfo.h"

namespace Bichos {

inline constexpr GameArt Art{Juego::Bichos};

class Ctrl_GameHipos;

void BuildScene(GameObject& root);

// The water, its banks and what lives there.
void AddPond(GameObject& canvas);
// The balls, the shore that they bounce off, and the hollow logs that they come out of.
void AddBalls(GameObject& canvas, Ctrl_GameHipos& game);
// A player's hippo, with its rider and its score.
void AddSide(GameObject& canvas, Ctrl_GameHipos& game, int player);

}  // namespace Bichos
