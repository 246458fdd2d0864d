// The language service's object: the eight languages on offer, each falling back to English.
#pragma once

#include "Engine/Core/GameObject.h"

namespace Orvane {

void BuildLocalization(GameObject& object);

}  // namespace Orvane
