// The stand-in for the in-app review. It acts as a store that chooses not to show its sheet, so the app goes on to
// open its store page.
#pragma once

#include "Sdk/InAppReview/InAppReview.h"
#include "Sdk/Step.h"

namespace Sdk {

class LocalInAppReview : public InAppReview, public Referable {
 public:
  static constexpr Step kRequest{"InAppReview.Request"}, kLaunch{"InAppReview.Launch"};
  static constexpr const char* kReviewInfo = "LocalReviewInfo";  // what a request that succeeds gives

  std::shared_ptr<const Operation> RequestReviewFlow() override { return Begin(kRequest, kReviewInfo); }
  // As the store's would, a launch fails with an info that no request gave.
  std::shared_ptr<const Operation> LaunchReviewFlow(const std::string& reviewInfo) override {
    return Begin(kLaunch, {}, reviewInfo == kReviewInfo);
  }

 private:
  std::shared_ptr<const Operation> Begin(const Step& step, std::string result, bool valid = true) {
    const auto operation = std::make_shared<Operation>();
    step.Run(*this, [operation, result, valid](bool succeeded) {
      const bool done = succeeded && valid;
      *operation = {.done = true, .error = done ? 0 : 1, .reviewInfo = done ? result : ""};
    });
    return operation;
  }
};

}  // namespace Sdk
