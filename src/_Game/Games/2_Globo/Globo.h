// Balloon race: stamp on the pump as fast as you can, and be the first to burst your balloon.
#pragma once

#include "_Game/Scripts/GameManager/GamesInfo.h"

namespace Globo {

GameInfo Info();

}
