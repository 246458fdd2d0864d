// The ships game's scene, and the pieces that it is built from.
//
// A `side` is an object at the centre of the field, turned so that its player is below it.
#pragma once

#include "Engine/Graphics/Image.h"
#include "_Game/Games/8_Asteroides/SideLook.h"
#include "_Game/Scripts/GameManager/MatchTypes.h"

class Hero;

namespace Asteroides {

class Ctrl_GameNaves;
class Ctrl_Nave;

void BuildScene(GameObject& root);

// The sky, its planets and the launch point in the middle, which the result is.
GameObject& AddSpace(GameObject& canvas, Ctrl_GameNaves& game);

// A rock, and what is left of one, and the sparks of one that strikes a ship.
void BuildRock(GameObject& rock);
void BuildBurst(GameObject& effect);
void BuildSparks(GameObject& effect);

// That player's ship, with its pilot, shields and, at the top, the computer's sensor.
Ctrl_Nave& AddShip(GameObject& canvas, Ctrl_GameNaves& game, int player);
// The player's face and battery, beside the ship.
void AddDashboard(GameObject& canvas, Ctrl_GameNaves& game, Ctrl_Nave& ship, int player);

// A saucer with its pilot in the dome, on the object's position. The images are in the order of ShipColors; the
// third and the last, the battery's, are null.
struct Saucer {
  Hero& pilot;
  std::array<Image*, 6> images;
};
Saucer DrawSaucer(GameObject& look, Character pilot, const ShipColors& colors);
// A shield in that character's look, drawn white.
Image& DrawShield(GameObject& holder, Character whose);

}  // namespace Asteroides
