// Builds a row of keys along the top of the screen: one opens the ad log, and the others ask for ads.
#pragma once

class GameObject;

namespace Orvane {

void BuildAdsDebugger(GameObject& object);

}  // namespace Orvane
