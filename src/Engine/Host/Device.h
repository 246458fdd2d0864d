// Facts about the device that the app runs on.
#pragma once

#include <glm/vec3.hpp>
#include <string>

#include "Engine/Core/Event.h"

enum class Platform { Android, IPhone, WebGL, Linux };
enum class ScreenOrientation { Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight };

// Scripts read these. The main loop passes on the system's warnings, and a test may set any of them.
struct Device {
  static Device& Current();

  Platform platform = Platform::Linux;
  int memoryMegabytes = InstalledMegabytes();
  std::string model = ProductName();
  std::string country = LocaleCountry();  // "ES" for the locale es_ES.UTF-8; empty if the locale names none
  float dpi = 420;                        // reference pixels to the inch; a window stands for a phone
  glm::vec3 acceleration{};               // in g; the desktop window reads no sensor and leaves it at zero
  float dotsPerInch = 96;                 // of the window's pixels
  Event<> onLowMemory;

  // Scripts may ask for another. The desktop window shows a portrait screen whatever this says.
  ScreenOrientation orientation = ScreenOrientation::Portrait;

  // Set by scripts, and obeyed by the main loop.
  bool keepScreenAwake = false;

  // Reference pixels to a density-independent point, of which an inch has 160.
  float PixelsPerPoint() const { return dpi / 160; }

 private:
  static int InstalledMegabytes();
  static std::string ProductName();
  static std::string LocaleCountry();
};
