/*
 * Sets the object's active state once, on creation, from the tick that matches the platform.
 */
#include "Orvane/Utility/ActivateOnBuildTarget.h"

#include "Engine/Core/GameObject.h"
#include "Engine/Host/Device.h"

namespace Orvane {

void ActivateOnBuildTarget::OnCreate() {
  const Platform platform = Device::Current().platform;
  // android is the fallback.
  Object().SetActive(platform == Platform::IPhone ? iOS : platform == Platform::WebGL ? webGL : android);
}

}  // namespace Orvane
