// Carries work from the ad SDK's threads to the main one.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

namespace Sdk {

class MobileAdsEventExecutor {
 public:
  // From any thread. The work runs during the next frame, in the order of arrival.
  void ExecuteInUpdate(std::function<void()> work);

  // For the SDK, once a frame on the main thread.
  void Update();

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> waiting_;
};

}  // namespace Sdk
