/*
 * Carries one ad format through request, load, show and close by means of a few flags.
 * UpdateRequest joins the manager's queue or creates the ad at once, and the network's reports
 * then arrive in the event methods, which change the flags before they tell listeners. A load that
 * succeeds, fails or is cut short has to advance the queue, or the requests behind it would wait.
 */
#include "Orvane/Ads/Core/AdFormatBase.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Time.h"
#include "Orvane/Ads/Core/AdsManager.h"

namespace Orvane {

void AdFormatBase::UpdateRequest() {
  if (showing || requested) return;
  if (IsLoaded(*adsNetwork)) return Trace("is already loaded. UpdateRequest cancelled");

  Log::Info("[AdFormatBase.UpdateRequest] Requested {}", ToString(format));
  queued_ = manager_.TryEnqueueRequest([this] { QueueCreate(); });
  requested = true;
  lastTimeRequested = Time::RealNow();
  // A request that did not enter the queue is created at once.
  if (!queued_) Create(*adsNetwork);
}

// A request that is no longer wanted gives its turn to the next.
void AdFormatBase::QueueCreate() {
  // Free may have cleared the flags while this callback was still waiting; then it only passes the
  // turn on. Clearing `queued_` here also marks the load as begun, which Free relies on.
  if (std::exchange(queued_, false) && requested) {
    Create(*adsNetwork);
  } else {
    manager_.AdvanceRequestQueue();
  }
}

// True means that an ad is showing or has just been told to; false, that the network is not up or
// nothing is loaded.
bool AdFormatBase::Show() {
  if (!adsNetwork->IsSDKInitialized()) return false;
  if (showing) {
    Trace("already being shown. Show ad cancelled");
    return true;
  }
  if (!IsLoaded(*adsNetwork)) {
    Trace("not loaded. Show ad cancelled");
    return false;
  }
  // Set before the call, so that a failure reported from within it can clear the flag and is not
  // overwritten.
  showing = true;
  Show(*adsNetwork);
  return true;
}

void AdFormatBase::Free() {
  // Read before the flags are cleared: requested but no longer queued means that the load has
  // begun and not reported yet.
  const bool wasLoading = requested && !queued_;
  requested = showing = loaded = queued_ = false;
  Destroy(*adsNetwork);
  // A load that is cut short never reports, and the queue would wait for it.
  if (wasLoading) manager_.AdvanceRequestQueue();
}

void AdFormatBase::IncreaseAdLoadRetryDelay(int increaseAmount) {
  constexpr int kMostDoublings = 6;
  retryAttemps += increaseAmount;
  // After a reset the first failure gives 2 attempts and 4 seconds, the next 8, and so on up to
  // 64.
  retryDelay = std::exp2(std::min(retryAttemps, kMostDoublings));
}

void AdFormatBase::ResetAdLoadRetryDelay() {
  retryDelay = 2;
  retryAttemps = 1;
}

void AdFormatBase::OnLoadedEvent(const AdCallbackInfo& info) {
  TraceReport("OnLoadedEvent", info);
  ResetAdLoadRetryDelay();
  loaded = true;
  requested = false;
  OnLoaded.Raise();
  manager_.AdvanceRequestQueue();
}

void AdFormatBase::OnLoadFailedEvent(const AdCallbackInfo& info) {
  // Raised before the trace, so the log names the delay that RetryLoad will wait.
  IncreaseAdLoadRetryDelay(1);
  TraceReport("OnLoadFailedEvent", info, fmt::format("\nNext load attempt in {:g} seconds...", retryDelay));
  loaded = requested = false;
  OnLoadFailed.Raise();
  manager_.AdvanceRequestQueue();
  manager_.Start(RetryLoad());
}

Routine AdFormatBase::RetryLoad() {
  co_await RealSeconds(retryDelay);
  // The state is checked afresh, so nothing happens if an ad was requested, loaded or shown during
  // the wait.
  UpdateRequest();
}

void AdFormatBase::OnShowEvent(const AdCallbackInfo& info) {
  TraceReport("OnShowEvent", info);
  showing = true;
  // An ad on screen is used up and no longer counts as loaded.
  loaded = false;
  manager_.SetAppPausedInternally();
  OnShown.Raise();
}

void AdFormatBase::OnShowFailedEvent(const AdCallbackInfo& info) {
  TraceReport("OnShowFailedEvent", info);
  showing = loaded = false;
}

void AdFormatBase::OnImpressionEvent(const AdCallbackInfo& info) {
  TraceReport("OnImpressionEvent", info);
  OnImpression.Raise();
}

void AdFormatBase::OnClosedEvent(const AdCallbackInfo& info) {
  TraceReport("OnClosedEvent", info);
  // Cleared before the event, since a listener's UpdateRequest would return at once while this is
  // set.
  showing = false;
  OnClosed.Raise();
}

void AdFormatBase::OnClickEvent(const AdCallbackInfo& info) {
  TraceReport("OnClickEvent", info);
  manager_.SetAppPausedInternally();
  OnClicked.Raise();
}

void AdFormatBase::OnRewardEarnedEvent(const AdCallbackInfo& info, const AdReward& reward) {
  TraceReport("OnRewardEarnedEvent", info);
  manager_.CallRewardedEarnedEvent(reward);
}

void AdFormatBase::Trace(const char* what) const { manager_.Log(fmt::format("{} {}", ToString(format), what), format); }

void AdFormatBase::TraceReport(const char* report, const AdCallbackInfo& info, const std::string& more) const {
  manager_.Log(fmt::format("[{}.{}]{}{}", ToString(format), report, info.Display(), more), format);
}

}  // namespace Orvane
