/*
 * Passes texts from callers to a worker thread through the single slot next_, where a newer text
 * overwrites one not yet taken. mutex_ guards the slot, busy_ and failure_, and is let go during
 * the disk write.
 */
#include "Engine/Storage/FileWriter.h"

#include <utility>

#include "Engine/Storage/Files.h"

FileWriter::~FileWriter() {
  Wait();
  if (thread_.joinable()) thread_.request_stop();
}

void FileWriter::Write(std::string text) {
  const std::scoped_lock lock(mutex_);
  next_ = std::move(text);
  // Started on first use, so that a process forked before then has a thread of its own.
  if (!thread_.joinable()) thread_ = std::jthread([this](std::stop_token stop) { Run(stop); });
  wake_.notify_one();
}

void FileWriter::Wait() {
  std::unique_lock lock(mutex_);
  idle_.wait(lock, [this] { return !next_ && !busy_; });
}

std::optional<std::error_code> FileWriter::TakeFailure() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(failure_, std::nullopt);
}

void FileWriter::Run(std::stop_token stop) {
  std::unique_lock lock(mutex_);
  while (wake_.wait(lock, stop, [this] { return next_.has_value(); })) {
    const std::string text = *std::exchange(next_, std::nullopt);
    // Set under the same lock that empties the slot, so Wait cannot mistake a text still being
    // written for one that is done.
    busy_ = true;
    lock.unlock();
    const std::error_code error = Files::Replace(path_, text);
    lock.lock();
    busy_ = false;
    if (error) failure_ = error;
    idle_.notify_all();
  }
}
