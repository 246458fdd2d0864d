/*
 * Gathers work under a lock and runs it in batches.
 */
#include "Sdk/MobileAds/MobileAdsEventExecutor.h"

#include <utility>

namespace Sdk {

void MobileAdsEventExecutor::ExecuteInUpdate(std::function<void()> work) {
  const std::scoped_lock lock(mutex_);
  waiting_.push_back(std::move(work));
}

void MobileAdsEventExecutor::Update() {
  std::unique_lock lock(mutex_);
  const auto due = std::exchange(waiting_, {});
  // Work runs unlocked, so it may queue more, which waits for the next Update.
  lock.unlock();
  for (const auto& work : due) work();
}

}  // namespace Sdk
