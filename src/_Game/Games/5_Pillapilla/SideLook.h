// The colours of each character's controls.
#pragma once

#include "Engine/Core/Color.h"

namespace Pillapilla {

struct SideLook {
  Color stickBase, stickKnob, score;
  Color radar;  // of the arrow that points at this character
};

inline constexpr SideLook kRookLook{Color::Hex(0x37BBFF), Color::Hex(0x40EEFD), Color::Hex(0x014E99),
                                    Color::Hex(0x018EEE)};
inline constexpr SideLook kFennLook{Color::Hex(0xFF6800), Color::Hex(0xFF9726), Color::Hex(0xDF5B11),
                                    Color::Hex(0xFF9726)};

}  // namespace Pillapilla
