// The bottle-cap race: pull back, let go, and keep your cap on the road all the way to the finish.
#pragma once

#include "_Game/Scripts/GameManager/GamesInfo.h"

namespace Chapas {

GameInfo Info();

}
