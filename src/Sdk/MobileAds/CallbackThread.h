// Makes the stand-in's callbacks on another thread, as the real SDK does, and runs what they hand back.
#pragma once

#include <memory>

#include "Engine/Core/Component.h"
#include "Sdk/MobileAds/MobileAdsEventExecutor.h"

namespace Sdk {

// A frame's callbacks set out together after its executor has run, and only once the last batch is through. So they
// keep their order, and on a virtual clock their work always runs in the very next frame.
class CallbackThread : public Component {
 public:
  const std::shared_ptr<MobileAdsEventExecutor> executor = std::make_shared<MobileAdsEventExecutor>();

  // An empty callback is skipped.
  template <class... Parameters, class... Args>
  void Call(const std::function<void(Parameters...)>& callback, Args... args) {
    if (callback) outbox_.push_back([=] { callback(args...); });
  }

 private:
  using Batch = std::vector<std::function<void()>>;

  void OnFrame() override { executor->Update(); }
  void OnLateFrame() override;

  Batch outbox_;
  bool busy_ = false;
};

}  // namespace Sdk
