// Makes the app draw as often as the screen refreshes.
#pragma once

#include "Engine/Core/Component.h"
#include "Engine/Graphics/Screen.h"
#include "Engine/Host/Application.h"

class LaunchSettings : public Component {
  void OnFirstFrame() override { Application::SetTargetFrameRate(Screen::RefreshRate()); }
};
