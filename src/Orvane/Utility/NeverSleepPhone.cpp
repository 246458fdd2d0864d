#include "Orvane/Utility/NeverSleepPhone.h"

#include "Engine/Host/Application.h"
#include "Engine/Host/Device.h"

void NeverSleepPhone::OnFirstFrame() {
  Application::SetTargetFrameRate(Device::Current().refreshRate);
  Device::Current().keepScreenAwake = true;
}
