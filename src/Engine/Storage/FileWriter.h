// Writes one file on a thread of its own, so that a slow or busy disk never holds up a frame. Only the newest of the
// texts handed to it while it is busy is written; each write replaces the file whole, as Files::Replace does.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <optional>
#include <string>
#include <system_error>
#include <thread>

class FileWriter {
 public:
  explicit FileWriter(std::filesystem::path path) : path_(std::move(path)) {}
  // Finishes what it has been given first.
  ~FileWriter();

  void Write(std::string text);
  // Returns once everything handed over is on the disk, or refused.
  void Wait();
  // The error of the last write that was refused since the last call, if any.
  std::optional<std::error_code> TakeFailure();

 private:
  void Run(std::stop_token stop);

  const std::filesystem::path path_;
  std::mutex mutex_;
  std::condition_variable_any wake_, idle_;
  std::optional<std::string> next_;
  bool busy_ = false;
  std::optional<std::error_code> failure_;
  std::jthread thread_;  // last, so that it stops before the rest goes
};
