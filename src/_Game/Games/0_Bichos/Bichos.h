// Hippos: tap your half of the screen to make your hippo bite, and be the first to eat fifty points' worth of balls.
#pragma once

#include "_Game/Scripts/GameManager/GamesInfo.h"

namespace Bichos {

GameInfo Info();

}
