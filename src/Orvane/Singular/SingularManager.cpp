/*
 * Starts the SDK, then polls it every real second and reports a pass or a failure to the base
 * class.
 */
#include "Orvane/Singular/SingularManager.h"

#include "Engine/Core/Time.h"
#include "Engine/Host/Application.h"
#include "Sdk/Providers.h"
#include "Sdk/Singular/Singular.h"

namespace Orvane {

void SingularManager::Initialize() {
  auto& singular = Sdk::Get<Sdk::Singular>();
  singular.SetGlobalProperty("version", Application::Version());
  singular.Initialize();
  Start(AwaitSdk());
}

Routine SingularManager::AwaitSdk() {
  const double deadline = Time::RealNow() + checkIfInitSeconds;
  while (!Sdk::Get<Sdk::Singular>().Initialized()) {
    co_await RealSeconds(1);
    // The deadline is tested before the next look: with 10 seconds, the last look comes after
    // about 9.
    if (Time::RealNow() + Clock::kTolerance >= deadline) co_return InitializationFail();
  }
  InitializationPass();
}

}  // namespace Orvane
