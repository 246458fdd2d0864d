// The real app on a virtual clock and with no display, for scripts, tests and measurements. One at a time.
#pragma once

#include <optional>
#include <stdexcept>

#include "Engine/Host/Application.h"
#include "Engine/Host/Runtime.h"
#include "Engine/Host/Timekeeper.h"
#include "Engine/Host/Window.h"
#include "Engine/Input/Input.h"
#include "Engine/Storage/TempFolder.h"

// A command that cannot be carried out.
struct DriveError : std::runtime_error {
  using runtime_error::runtime_error;
};

struct HarnessOptions {
  RunSettings run;  // with no data folder it gets a temporary one
  glm::ivec2 size{540, 960};
  int fps = 60;
  bool quiet = true;  // only errors reach standard error
  // Called once the engine runs, before the app is launched: the moment to make a stand-in fail.
  std::function<void()> beforeLaunch;
  // Called at the point where each frame is drawn, with the window open from the start. Unset, only `shot` draws.
  std::function<void(Window&)> draw;
};

class Harness {
 public:
  explicit Harness(HarnessOptions options = {});

  // In the background, real time passes and no frame runs.
  void RunFrame();
  void Wait(double seconds);
  // Whether the condition came to hold in time. If it holds already, no frame runs.
  bool Until(const std::function<bool()>& condition, double seconds);
  double Elapsed() const { return static_cast<double>(frames_) / options_.fps; }

  // 0 seconds is one frame.
  void HoldKey(Key key, double seconds = 0);
  void SetInBackground(bool inBackground) { runtime_.SetInBackground(inBackground); }
  bool InBackground() const { return runtime_.InBackground(); }
  Runtime& GetRuntime() { return runtime_; }

  // Opened on first use, since a renderer is slow to start.
  Window& Display();
  void Shot(const std::filesystem::path& file);

  const std::vector<std::string>& OpenedUrls() const { return openedUrls_; }

 private:
  RunSettings Settings();

  HarnessOptions options_;
  TempFolder tempFolder_;
  std::vector<std::string> openedUrls_;
  Runtime runtime_;
  Timekeeper timekeeper_{runtime_, 0};  // on the virtual clock, as the window's loop is on the wall clock
  std::optional<Window> window_;
  std::int64_t frames_ = 0;
};
