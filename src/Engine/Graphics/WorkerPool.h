// A few threads that get through queued work, oldest first. Work still queued when the pool goes is dropped.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

class WorkerPool {
 public:
  WorkerPool();
  void Add(std::function<void()> work);

 private:
  void Serve(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any added_;
  std::deque<std::function<void()>> queue_;
  std::vector<std::jthread> threads_;  // last, so that they are joined before the rest goes
};
