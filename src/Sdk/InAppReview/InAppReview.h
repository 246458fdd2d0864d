// What the app asks of the store's in-app review. Reach it with Sdk::Get<InAppReview>().
#pragma once

#include <memory>
#include <string>

namespace Sdk {

// Main thread only. A launch that succeeds does not say whether the store chose to show its sheet.
class InAppReview {
 public:
  // Fills in as the work ends; look at it every frame.
  struct Operation {
    bool done = false;
    int error = 0;           // 0 for none
    std::string reviewInfo;  // a request's result
  };

  static std::unique_ptr<InAppReview> Create();
  virtual ~InAppReview() = default;

  virtual std::shared_ptr<const Operation> RequestReviewFlow() = 0;
  virtual std::shared_ptr<const Operation> LaunchReviewFlow(const std::string& reviewInfo) = 0;
};

}  // namespace Sdk
