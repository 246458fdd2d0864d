// The tug of war's scene, and the pieces that it is built from.
#pragma once

#include "Engine/Core/GameObject.h"
#include "_Game/Scripts/GameManager/GamesInfo.h"

namespace Sokatira {

inline constexpr GameArt Art{Juego::Sokatira};

class Ctrl_GameTugWar;

void BuildScene(GameObject& root);

// The meadow, its brook and what lives there.
void AddMeadow(GameObject& canvas);
// A player's panel, with the meter and the pull button.
void AddControls(GameObject& canvas, Ctrl_GameTugWar& game, int player);
// The player's hero, hauling the rope over one shoulder.
void AddPuller(GameObject& ropeEnd, Ctrl_GameTugWar& game, int player);

inline constexpr float kRopeWidth = 26;
// An upright length of rope.
void AddCord(GameObject& parent, const Place& place);

}  // namespace Sokatira
