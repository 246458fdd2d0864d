// Pinball for two: flip the ball away from your own goal and into the other one.
#pragma once

#include "_Game/Scripts/GameManager/GamesInfo.h"

namespace Pinball {

GameInfo Info();

}
