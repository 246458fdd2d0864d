// How the things in the park tell one another apart.
#pragma once

#include "Engine/Core/GameObject.h"

namespace Pillapilla {

inline constexpr const char* kCapTag = "gorra_tag";
inline constexpr const char* kBootTag = "bota_tag";
inline constexpr const char* kMudTag = "barro_tag";
inline constexpr const char* kRunnerTag = "jugador_tag";

// The default layer is left to the scenery, so that a ray along it finds only what is in a runner's way.
inline constexpr Layer kRunnerLayer = kFirstSceneLayer, kItemLayer = kFirstSceneLayer + 1;

}  // namespace Pillapilla
