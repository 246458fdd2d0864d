// The colours of each character's meter.
#pragma once

#include <array>

#include "Engine/Core/Color.h"

namespace Sokatira {

// The arrow, and then lines 1 to 4.
using MeterColors = std::array<Color, 5>;

inline constexpr MeterColors kRookMeter{Color::Hex(0x1963B0), Color::Hex(0x00AEEF), Color::Hex(0x0A427C),
                                        Color::Hex(0x0E5CAE), Color::Hex(0x00CCFF)};
inline constexpr MeterColors kFennMeter{Color::Hex(0xDF4C04), Color::Hex(0xF48400), Color::Hex(0xE65B05),
                                        Color::Hex(0xDF4C04), Color::Hex(0xFFAE00)};

}  // namespace Sokatira
