/*
 * Runs the app by counting frames: each RunFrame() adds one to the count and advances the
 * timekeeper to count / fps, so time passes only as fast as frames are asked for. Wait(),
 * HoldKey() and Until() all come down to RunFrame(). The window is created on demand, or before
 * launch if a draw callback is set.
 */
#include "drive/Harness.h"

#include "App/Launch.h"
#include "Engine/Core/Log.h"
#include "Engine/Graphics/Screen.h"

// Settings() reads options_ and tempFolder_ and captures this for openedUrls_, so all three must
// stay declared before runtime_.
Harness::Harness(HarnessOptions options) : options_(std::move(options)), runtime_(Settings()) {
  if (options_.quiet) Log::SetEchoLevel(Log::Level::Error);
  Screen::SetWindowSize(options_.size);
  if (options_.beforeLaunch) options_.beforeLaunch();
  if (options_.draw) Display();
  LaunchApp();
  RunFrame();
}

RunSettings Harness::Settings() {
  RunSettings settings = options_.run;
  if (settings.dataDir.empty()) settings.dataDir = tempFolder_.Path();
  settings.openUrl = [this](const std::string& url) { openedUrls_.push_back(url); };
  return settings;
}

void Harness::RunFrame() {
  ++frames_;
  if (!options_.draw) return timekeeper_.Advance(Elapsed());
  timekeeper_.Advance(Elapsed(), [this] { options_.draw(Display()); });
}

void Harness::Wait(double seconds) {
  Until([] { return false; }, seconds);
}

bool Harness::Until(const std::function<bool()>& condition, double seconds) {
  // The time is rounded to whole frames, so 0.25 s at 60 fps is 15. The condition is tested before
  // each frame and once more after the last.
  for (auto left = std::llround(seconds * options_.fps); !condition(); --left) {
    if (left <= 0) return false;
    RunFrame();
  }
  return true;
}

void Harness::HoldKey(Key key, double seconds) {
  InputFeed::SetKey(key, true);
  // At least one frame runs between press and release.
  Wait(std::max(seconds, 1.0 / options_.fps));
  InputFeed::SetKey(key, false);
}

Window& Harness::Display() {
  if (!window_) window_.emplace(WindowOptions{.size = options_.size, .offscreen = true});
  return *window_;
}

void Harness::Shot(const std::filesystem::path& file) {
  Display().Draw();
  if (!Display().SavePng(file)) throw DriveError("cannot write '" + file.string() + "'");
  Display().Present();
}
