// The stand-in for the in-app review. It acts as a store that chooses not to show its sheet, so the app goes on to
// open its store page.
#pragma once

#include "Sdk/InAppReview/InAppReview.h"
#include "Sdk/Step.h"

namespace Sdk {

class LocalInAppReview : public InAppReview, public Referable {
 public:
  static constexpr Step kRequest{"InAppReview.Request"}, kLaunch{"InAppReview.Launch"};

  std::shared_ptr<const Operation> RequestReviewFlow() override { return Begin(kRequest); }
  std::shared_ptr<const Operation> LaunchReviewFlow(const std::string&) override { return Begin(kLaunch); }

 private:
  std::shared_ptr<const Operation> Begin(const Step& step) {
    const auto operation = std::make_shared<Operation>();
    step.Run(*this, [operation](bool succeeded) { *operation = {.done = true, .error = succeeded ? 0 : 1}; });
    return operation;
  }
};

}  // namespace Sdk
