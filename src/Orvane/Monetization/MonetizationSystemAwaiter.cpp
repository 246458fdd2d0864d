/*
 * Polls both managers once a second after the minimum wait, until both are up or the deadline has
 * passed.
 */
#include "Orvane/Monetization/MonetizationSystemAwaiter.h"

#include "Engine/Core/Time.h"
#include "Orvane/Ads/Core/AdsManager.h"
#include "Orvane/Events/FirebaseManager.h"

namespace Orvane::Monetization {

Routine MonetizationSystemAwaiter::AwaitSystems() {
  // Set before the minimum wait, which therefore counts towards the maximum.
  const double deadline = Time::RealNow() + _maxWaitSeconds;
  co_await RealSeconds(_minWaitSeconds);

  while (!AdsManager::Instance()->IsInitialized() || !FirebaseManager::Instance()->IsInitialized()) {
    co_await RealSeconds(1);
    // Comes before the managers are asked again, so systems that get ready past the deadline still
    // end in OnTimeOut.
    if (Time::RealNow() > deadline) co_return OnTimeOut.Raise();
  }
  OnAllSystemsInitialized.Raise();
}

}  // namespace Orvane::Monetization
