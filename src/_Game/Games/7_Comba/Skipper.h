// A hero with a skipping rope.
#pragma once

#include "Engine/Core/GameObject.h"
#include "_Game/Scripts/GameManager/MatchTypes.h"

class Hero;

namespace Comba {

// Its gesture "play" is one skip, and "fail" a trip over the rope.
Hero& AddSkipper(GameObject& parent, Character character, const Place& place);

// The winner skips on for joy, and the loser lets the rope hang.
void ShowResult(Hero& skipper, bool won);

}  // namespace Comba
