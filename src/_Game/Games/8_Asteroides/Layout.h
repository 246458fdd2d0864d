// The field's measures. The rules give speeds and the computer's sensing radii in world units, so the number of pixels
// in a unit sets how far apart the ships look and how soon the computer sees a rock.
#pragma once

#include "Engine/Core/GameObject.h"
#include "Engine/Graphics/Sprite.h"
#include "_Game/Scripts/GameManager/GamesInfo.h"

namespace Asteroides {

inline constexpr float kPixelsPerUnit = 84;

// From the launch point to each ship. It lies beyond the farthest sensing radius, 6, so a far-sighted computer still
// sees a rock only once it has set off, and a rock at the slowest speed takes four seconds to arrive.
inline constexpr float kShipDistance = 8;
// A rock breaks on reaching this circle about the ship. It lies just inside the nearest sensing radius, 1.5, so that a
// computer with that radius raises its shield in time only for slow rocks.
inline constexpr float kShipRadius = 1.35f;
inline constexpr float kRockRadius = 0.5f;  // at a size factor of 1

// The layers that meet: rocks meet ships and the computer's sensor, and nothing else meets anything.
inline constexpr Layer kRockLayer = kFirstSceneLayer, kShipLayer = kFirstSceneLayer + 1;
inline constexpr Layer kSensorLayer = kFirstSceneLayer + 2;

inline constexpr const char* kPlayerTag = "Player";

inline constexpr GameArt Art{Juego::Asteroides};

}  // namespace Asteroides
