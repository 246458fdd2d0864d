// What the app knows about itself and asks of the system that it runs on.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

// How one run is set up.
struct RunSettings {
  std::filesystem::path dataDir;  // preferences, caches and event files
  std::string locale = "en_US";
  std::string remoteConfig;               // a file or an address; empty for the bundled configuration
  float remoteConfigTimeoutSeconds = 10;  // for fetching it from an address
  std::uint64_t seed = 1;
  bool debug = false;

  // Frames come from a script or a test instead of the wall clock, and sound goes to no device.
  bool virtualClock = true;

  // Shows a web address to the user; unset, addresses are checked and dropped.
  std::function<void(const std::string&)> openUrl;
};

namespace Application {

inline constexpr const char* kName = "Rook & Fenn";
inline constexpr const char* kIdentifier = "org.example.rookandfenn";
const char* Version();

const RunSettings& Settings();

// Whether this is a well-formed http or https address, the only kinds that are ever opened or fetched.
bool IsWebAddress(std::string_view url);

// Anything but a web address is refused with an error line.
bool OpenUrl(const std::string& url);

// The app ends after this frame.
void Quit();
bool QuitRequested();

int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);

// For the Runtime.
void Configure(RunSettings settings);

}  // namespace Application
