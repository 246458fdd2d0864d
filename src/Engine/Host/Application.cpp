/*
 * Keeps a run's settings, frame rate and wish to quit in one State, and hands an address to the
 * run's opener only once it has passed the check for web addresses.
 */
#include "Engine/Host/Application.h"

#include <strings.h>

#include <algorithm>

#include "Engine/Core/Log.h"
#include "Engine/Core/PerRun.h"

namespace Application {
namespace {

struct State {
  RunSettings settings;
  int targetFrameRate = 60;
  bool quitRequested = false;
};

// "https://?a" and "https://#a" name no host either.
bool HasHostAfter(std::string_view url, std::string_view scheme) {
  return url.size() > scheme.size() && strncasecmp(url.data(), scheme.data(), scheme.size()) == 0 &&
         std::string_view("/?#").find(url[scheme.size()]) == std::string_view::npos;
}

}  // namespace

const char* Version() { return APP_VERSION; }
const RunSettings& Settings() { return PerRun<State>().settings; }
void Configure(RunSettings settings) { PerRun<State>().settings = std::move(settings); }

bool IsWebAddress(std::string_view url) {
  // Taken as unsigned, since bytes from 0x80 up could otherwise be negative and count as blank.
  const auto isBlankOrControl = [](unsigned char c) { return c <= ' ' || c == 0x7F; };
  return (HasHostAfter(url, "http://") || HasHostAfter(url, "https://")) && std::ranges::none_of(url, isBlankOrControl);
}

bool OpenUrl(const std::string& url) {
  if (!IsWebAddress(url)) {
    Log::Error("[Application.OpenUrl] Refused '{}': only http and https addresses are opened", url);
    return false;
  }
  if (Settings().openUrl) Settings().openUrl(url);
  // True even when no opener is set.
  return true;
}

void Quit() { PerRun<State>().quitRequested = true; }
bool QuitRequested() { return PerRun<State>().quitRequested; }
int TargetFrameRate() { return PerRun<State>().targetFrameRate; }
// At least 1, because the main loop divides by it.
void SetTargetFrameRate(int framesPerSecond) { PerRun<State>().targetFrameRate = std::max(framesPerSecond, 1); }

}  // namespace Application
