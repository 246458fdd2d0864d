// The store keeps to the safe area in the same way as the ad screens.
#pragma once

#include "Orvane/Ads/Core/SafeAreaResizer.h"

namespace Orvane::CrossPromo {
using Orvane::SafeAreaResizer;
}
