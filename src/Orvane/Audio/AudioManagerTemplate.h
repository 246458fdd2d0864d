// The audio manager's object: its library, its mixer and its sources.
#pragma once

#include <vector>

#include "Engine/Core/GameObject.h"
#include "Orvane/Audio/AudioAsset.h"

namespace Orvane {

void BuildAudioManager(GameObject& object, std::vector<AudioAsset> library);

}  // namespace Orvane
