// Horse race: tap quickly to gallop, jump the hurdles, and be first through the finish gate.
#pragma once

#include "_Game/Scripts/GameManager/GamesInfo.h"

namespace Skate {

GameInfo Info();

}
