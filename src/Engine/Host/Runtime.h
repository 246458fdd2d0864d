// One run of the engine, and the order of its frames. There is one at a time; a window, a script or a test drives it.
#pragma once

#include <functional>

#include "Engine/Host/Application.h"

class Runtime {
 public:
  explicit Runtime(RunSettings settings);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // Runs one frame that lasted `seconds`. `draw`, if given, is called at the point where the frame is drawn.
  void RunFrame(double seconds, const std::function<void()>& draw = {});

  // An app switch. No frames run in the background.
  void SetInBackground(bool inBackground);
  // Time spent in the background: real time moves on and game time stands still. A Timekeeper calls it.
  void PassTimeAway(double seconds);
  bool InBackground() const { return inBackground_; }

 private:
  void RunPhysics();
  void EndFrame();

  bool inBackground_ = false;
};
