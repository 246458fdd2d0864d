// For tests of what must never wait on a pipe that something has put where a file should be.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <future>

// Runs `work`, which reads, and says whether it was over within a few seconds. If it was not, it is waiting on the
// pipe: a writer that comes and goes lets it through, with nothing to read, so that the test can end.
inline bool OverAtOnce(const std::filesystem::path& pipe, const std::function<void()>& work) {
  auto done = std::async(std::launch::async, work);
  if (done.wait_for(std::chrono::seconds(3)) == std::future_status::ready) return true;
  while (done.wait_for(std::chrono::milliseconds(10)) != std::future_status::ready) {
    if (const int writer = open(pipe.c_str(), O_WRONLY | O_NONBLOCK); writer >= 0) close(writer);
  }
  return false;
}
