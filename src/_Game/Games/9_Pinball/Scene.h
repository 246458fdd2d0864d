// The pinball's scene, and the pieces that it is built from.
//
// An `end` is an object at the table's centre, turned so that its player is below it.
#pragma once

#include "Engine/Graphics/Image.h"
#include "_Game/Scripts/GameManager/GamesInfo.h"

namespace Pinball {

class Ctrl_GamePinball;
class Ctrl_PinballBarra;

inline constexpr GameArt Art{Juego::Pinball};

void BuildScene(GameObject& root);

// The carpet, and the cabinet with its pictures and lamps.
void AddArcade(GameObject& canvas, Ctrl_GamePinball& game);
// The bumper and the cannon. The ball must be there already.
void AddMiddlePieces(GameObject& table, Ctrl_GamePinball& game);
// `side` is -1 for the player's left and 1 for their right.
Ctrl_PinballBarra& AddFlipper(GameObject& end, Ctrl_GamePinball& game, int player, int side);
// The player's hero, score and two buttons.
void AddCorners(GameObject& end, Ctrl_GamePinball& game, int player, std::array<Ctrl_PinballBarra*, 2> flippers);

// A flipper that hangs straight down from the object.
struct FlipperParts {
  Image &inner, &outer;
};
FlipperParts DrawFlipper(GameObject& flipper, Color inner, Color outer);
// Only a picture, since the whole quarter of the screen takes the touch. The result is its cap.
GameObject& AddArcadeButton(GameObject& parent, const Place& place, Color color);

}  // namespace Pinball
