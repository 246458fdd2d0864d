// The tags by which the things in a lane know one another.
#pragma once

namespace Submarino {

inline constexpr const char* kPilotTag = "Player";
inline constexpr const char* kMineTag = "pinchos";  // "spikes"
inline constexpr const char* kMissileTag = "jetpack_misil";
inline constexpr const char* kCoinTag = "moneda";

}  // namespace Submarino
