// The table's measures, in pixels from its centre, for player 1's end. The cabinet's picture is drawn to them.
#pragma once

#include <array>

#include "Engine/Core/Math.h"

namespace Pinball {

// The rules fix speeds and the computer's reach in world units, so this sets how fast and how keen they look.
inline constexpr float kTablePixelsPerUnit = 120;

inline constexpr float kBallRadius = 36;
inline constexpr Vec2 kServePoint{-190, -170};

// The right-hand wall, from the waist round the bay, down the slope to the flipper, and on into the goal. It slopes
// towards the flipper all the way, so the ball can rest nowhere on it.
inline constexpr std::array<Vec2, 11> kWall{{{385, 0},
                                             {390, -60},
                                             {408, -120},
                                             {440, -180},
                                             {466, -240},
                                             {474, -290},
                                             {464, -335},
                                             {436, -372},
                                             {244, -517},
                                             {262, -560},
                                             {262, -860}}};

inline constexpr Vec2 kFlipperPivot{250, -552};  // the right one's
inline constexpr float kFlipperLength = 150;
inline constexpr float kGoalLine = -750;

// How far the bumper and the cannon travel each way. There the ball still fits between the bumper and the wall.
inline constexpr float kMiddleTravel = 200;

}  // namespace Pinball
