// Ships and asteroids: hold a finger on your half to raise your ship's shield as each rock arrives, and outlast the
// other ship.
#pragma once

#include "_Game/Scripts/GameManager/GamesInfo.h"

namespace Asteroides {

GameInfo Info();

}
