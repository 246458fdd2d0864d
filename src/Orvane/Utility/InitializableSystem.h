// The base of a service whose start takes a while and may fail: it keeps the status and retries with a back-off.
#pragma once

#include <string>

#include "Engine/Core/Component.h"
#include "Engine/Core/Event.h"

namespace Orvane {

enum class InitializationStatus { NONE, PASS, FAIL, PENDING };

class InitializableSystem : public Component {
 public:
  bool _initializeOnStart = true;
  Event<> OnInitializationPass;
  Event<> OnInitializationFail;

  InitializationStatus initializationStatus() const { return _initializationStatus; }
  bool IsInitialized() const { return _initializationStatus == InitializationStatus::PASS; }

  // Starts the service, whatever its status.
  void StartInitialization();
  // In game time. Nothing cancels it, not even a pass.
  void StartInitializationWithDelay(float delay);

  // How the service reports on its start. A pass always counts; a failure only while a start is pending.
  void InitializationPass();
  void InitializationFail();

  // The delay that the last failure chose.
  float GetRetryDelay() const;

  // These run in whoever awaits them, may outlive the service, and look at it every `waitInterval` real seconds.
  Routine WaitToInitialize(float waitInterval) const;
  Routine WaitToPassOrFail(float waitInterval) const;
  Routine WaitToInitializeOrTimeOut(double realStartTime, float maxTime, float waitInterval) const;

 protected:
  // Begins the start, which ends in InitializationPass or InitializationFail.
  virtual void Initialize() = 0;

  // A service that replaces this does not start by itself.
  void OnFirstFrame() override;

 private:
  Routine StartAfter(float delay);
  std::string ClassName() const;

  float _initializationRetryCount = 0;  // never reset: a service that fails again goes on where it stopped
  InitializationStatus _initializationStatus = InitializationStatus::NONE;
};

}  // namespace Orvane
