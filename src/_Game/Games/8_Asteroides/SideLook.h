// The colours of each character's ship and dashboard: its hull, rim, battery case, lights, beam and charge.
#pragma once

#include <array>

#include "Engine/Core/Color.h"

namespace Asteroides {

using ShipColors = std::array<Color, 6>;

inline constexpr ShipColors kRookShip{Color::Hex(0x00AEEF), Color::Hex(0x0D539D), Color::Hex(0x0A427C),
                                      Color::Hex(0x00D8FF), Color::Hex(0x00FFFF), Color::Hex(0x0181F9)};
inline constexpr ShipColors kFennShip{Color::Hex(0xE36E0A), Color::Hex(0xB83800), Color::Hex(0xCA4600),
                                      Color::Hex(0xFEAD1F), Color::Hex(0xFECA3C), Color::Hex(0xFF7518)};

// A shield takes the colour of its ship's hull.
inline constexpr Color kRookShield = kRookShip[0], kFennShield = kFennShip[0];

}  // namespace Asteroides
