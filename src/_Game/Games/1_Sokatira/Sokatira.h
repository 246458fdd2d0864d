// Tug of war: tap as the arrow crosses the middle of the meter, and drag the ribbon over your line.
#pragma once

#include "_Game/Scripts/GameManager/GamesInfo.h"

namespace Sokatira {

GameInfo Info();

}
