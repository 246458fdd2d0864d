// Jump rope: balls roll down four slides, and tapping each as it reaches its button keeps your hero skipping.
#pragma once

#include "_Game/Scripts/GameManager/GamesInfo.h"

namespace Comba {

GameInfo Info();

}
