/*
 * Threads started by the constructor share one queue: Add wakes a thread, which takes the oldest
 * work and runs it with the lock released.
 */
#include "Engine/Graphics/WorkerPool.h"

#include <algorithm>

WorkerPool::WorkerPool() {
  constexpr unsigned kMostThreads = 4;
  // An unknown core count of 0 still gives one thread; 6 gives 3.
  const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 1u, kMostThreads);
  for (unsigned i = 0; i < count; ++i) threads_.emplace_back([this](std::stop_token stop) { Serve(stop); });
}

void WorkerPool::Add(std::function<void()> work) {
  const std::lock_guard lock(mutex_);
  queue_.push_back(std::move(work));
  added_.notify_one();
}

void WorkerPool::Serve(std::stop_token stop) {
  while (!stop.stop_requested()) {
    std::unique_lock lock(mutex_);
    if (!added_.wait(lock, stop, [this] { return !queue_.empty(); })) return;
    const auto work = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    work();
  }
}
