// A thread that notices when frames stop coming while the app is in the foreground.
#pragma once

#include <atomic>
#include <chrono>
#include <thread>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Sdk {

class Watchdog : public Component {
 public:
  static constexpr std::chrono::milliseconds kNap{100};

  // It looks every `nap` whether a frame has come since its last look.
  explicit Watchdog(std::chrono::milliseconds nap = kNap) : nap_(nap) {}

  std::atomic<std::chrono::milliseconds> limit{std::chrono::seconds(5)};

  // Once for each stall, however long, in the first frame after it.
  Event<> onStall;

  void StallUntilNoticed();

 private:
  void OnFrame() override;
  void OnAppPause(bool paused) override;

  // On the thread, which shares only the atomics.
  void Watch(std::stop_token stop);

  const std::chrono::milliseconds nap_;
  std::atomic<bool> alive_ = true;  // set by every frame and cleared by every look
  std::atomic<bool> asleep_ = false;
  std::atomic<bool> stalled_ = false;
  std::jthread thread_{[this](std::stop_token stop) { Watch(stop); }};  // last, so that it is joined first
};

}  // namespace Sdk
