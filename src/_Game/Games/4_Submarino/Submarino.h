// Jetpack race: hold the button to rise and let go to sink, gathering coins between the mines and the missiles.
#pragma once

#include "_Game/Scripts/GameManager/GamesInfo.h"

namespace Submarino {

GameInfo Info();

}
