// Work on other threads, whose results come back to the main thread at the start of a frame.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <stop_token>

#include "Engine/Core/Ref.h"

namespace Jobs {

enum class Pace {
  Quick,  // takes next to no time; on a virtual clock the next frame waits for it, so that runs repeat exactly
  Slow,   // may hang, like a server; no frame ever waits for it
};

// Runs `work` on a thread of its own and then `done` on the main thread. When the owner dies or the app quits, the
// token asks the work to stop and `done` is not called. The work must touch nothing of the engine, not even the log.
void StartTask(const Referable& owner, Pace pace, std::function<void(std::stop_token)> work,
               std::function<void()> done);

// The same, handing the work's result to `done`.
template <class Work, class Done>
void Start(const Referable& owner, Pace pace, Work work, Done done) {
  auto result = std::make_shared<std::optional<std::invoke_result_t<Work, std::stop_token>>>();
  StartTask(
      owner, pace, [result, work](std::stop_token stop) { result->emplace(work(stop)); },
      [result, done] { done(std::move(**result)); });
}

// For the Runtime.
void Collect(bool waitForQuickJobs);

}  // namespace Jobs
