// Watches a set of online services, and says once that all have passed and once that none will.
#pragma once

#include <vector>

#include "Orvane/Utility/InitializableSystem.h"
#include "Orvane/Utility/Singleton.h"

namespace Orvane {

class NetworkInitializationChecker : public Singleton<NetworkInitializationChecker> {
 public:
  float timeoutSecondsToFail = 30;  // real seconds from its creation
  std::vector<Ref<InitializableSystem>> networkSystems;
  Event<> OnSystemsInitialized;
  Event<> OnSystemsFailed;  // all have failed, or none has passed by the time-out; they may still pass later

 private:
  void OnCreate() override;
  void CheckAllPassed();
  void CheckAllFailed();
  Routine TimeOut();
  void ReportFailure();
  std::size_t CountWith(InitializationStatus status) const;

  Ref<Task> timeoutCoroutine;
};

}  // namespace Orvane
