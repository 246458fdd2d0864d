/*
 * Sets the frame rate and the wake flag once, on the first frame.
 */
#include "Orvane/Utility/NeverSleepPhone.h"

#include "Engine/Graphics/Screen.h"
#include "Engine/Host/Application.h"
#include "Engine/Host/Device.h"

void NeverSleepPhone::OnFirstFrame() {
  Application::SetTargetFrameRate(Screen::RefreshRate());
  Device::Current().keepScreenAwake = true;
}
