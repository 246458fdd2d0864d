// The colours of each character's slides and scoreboard.
#pragma once

#include "_Game/Scripts/Tools/Palette.h"

namespace Comba {

inline constexpr CharacterColors kRookSide{Color::Hex(0x00AEEF), Color::Hex(0x0A394B), Color::Hex(0xDBFCFF)};
inline constexpr CharacterColors kFennSide{Color::Hex(0xF58220), Color::Hex(0x5B3200), Color::Hex(0xFFF6DD)};

// What the scene is built in. The controller changes the sides over when player 1 is Fenn.
constexpr const CharacterColors& BuiltColors(int player) { return player == 1 ? kRookSide : kFennSide; }

}  // namespace Comba
