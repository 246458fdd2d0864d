// Tag: find the golden cap and keep it, or bump into whoever has it.
#pragma once

#include "_Game/Scripts/GameManager/GamesInfo.h"

namespace Pillapilla {

GameInfo Info();

}
