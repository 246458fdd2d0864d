// Recast and Detour work in three dimensions with y up. Our plane is their floor. Private to the engine.
#pragma once

#include <array>

#include "Engine/Core/Math.h"

namespace Engine {

using NavPoint = std::array<float, 3>;

inline NavPoint OnFloor(Vec2 point, float height = 0) { return {point.x, height, point.y}; }
inline Vec2 InPlane(const NavPoint& point) { return {point[0], point[2]}; }

}  // namespace Engine
