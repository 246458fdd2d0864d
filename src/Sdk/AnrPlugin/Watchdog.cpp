#include "Sdk/AnrPlugin/Watchdog.h"

#include <condition_variable>
#include <mutex>

namespace Sdk {

void Watchdog::OnFrame() {
  alive_ = true;
  if (stalled_.exchange(false)) onStall.Raise();
}

void Watchdog::OnAppPause(bool paused) {
  alive_ = true;
  asleep_ = paused;
  asleep_.notify_all();
}

void Watchdog::StallUntilNoticed() {
  if (!asleep_) stalled_.wait(false);
}

// It adds up its own naps rather than read a clock, so a process that was stopped as a whole has not stalled.
void Watchdog::Watch(std::stop_token stop) {
  std::mutex mutex;
  std::unique_lock lock(mutex);
  std::condition_variable_any alarm;

  std::chrono::milliseconds silence{};
  bool reported = false;
  // While the app is paused it takes no naps, so that the process sleeps; stopping wakes it.
  const std::stop_callback wake(stop, [this] {
    asleep_ = false;
    asleep_.notify_all();
  });
  while (!alarm.wait_for(lock, stop, nap_, [&] { return stop.stop_requested(); })) {
    asleep_.wait(true);
    if (asleep_ || alive_.exchange(false)) {
      silence = {};
      reported = false;
    } else if ((silence += nap_) >= limit.load() && !std::exchange(reported, true)) {
      stalled_ = true;
      stalled_.notify_one();
    }
  }
}

}  // namespace Sdk
