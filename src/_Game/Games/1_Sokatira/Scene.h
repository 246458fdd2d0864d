// The tug of war's scene, and the pieces that it is built from.
#pragma once

class GameObject;

namespace Sokatira {

class Ctrl_GameTugWar;

void BuildScene(GameObject& root);

// The meadow, its brook and what lives there.
void AddMeadow(GameObject& canvas);
// A player's panel, with the meter and the pull button.
void AddControls(GameObject& canvas, Ctrl_GameTugWar& game, int player);
// The player's hero, gripping the rope. `side` is at the rope's middle, turned to face that player.
void AddPuller(GameObject& side, Ctrl_GameTugWar& game, int player, float grip);

// Sorting orders. The rope runs over a hero's body and under the arms.
inline constexpr int kRopeOrder = 1, kArmsOrder = 2, kControlsOrder = 3;

}  // namespace Sokatira
