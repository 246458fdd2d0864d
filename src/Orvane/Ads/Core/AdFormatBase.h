// The state of one ad format: it requests loads, retries those that fail, shows the ad, and turns its network's
// reports into events.
#pragma once

#include "Engine/Core/Routine.h"
#include "Orvane/Ads/Core/AdTypes.h"
#include "Orvane/Ads/Core/AdsNetwork.h"

namespace Orvane {

class AdsManager;

class AdFormatBase : public Referable {
 public:
  AdFormatBase(AdsManager& manager, AdFormat format) : format(format), manager_(manager) {}
  virtual ~AdFormatBase() = default;

  const AdFormat format;
  Ref<AdsNetwork> adsNetwork;  // empty when the format is not in use
  bool showing = false;        // a show was started, and has neither closed nor failed
  bool loaded = false;         // the last load succeeded, and the ad was not shown since
  bool requested = false;      // a load is queued or running
  float lastTimeRequested = 0;
  float retryDelay = 2;
  int retryAttemps = 0;

  // A show that fails raises none of these; it only clears `showing`.
  Event<> OnLoaded, OnLoadFailed, OnShown, OnClosed, OnClicked, OnImpression;

  bool isUsingFormat() const { return static_cast<bool>(adsNetwork); }
  bool HasFormat() const { return isUsingFormat() && HasFormat(*adsNetwork); }

  // Asks for a load, unless an ad is loaded, showing or on its way.
  void UpdateRequest();

  // Says whether the ad is showing now.
  bool Show();

  // Drops the ad and any request for one.
  void Free();

  void IncreaseAdLoadRetryDelay(int increaseAmount);
  void ResetAdLoadRetryDelay();

  // The network's reports.
  void OnLoadedEvent(const AdCallbackInfo& info);
  void OnLoadFailedEvent(const AdCallbackInfo& info);
  void OnShowEvent(const AdCallbackInfo& info);
  void OnShowFailedEvent(const AdCallbackInfo& info);
  void OnImpressionEvent(const AdCallbackInfo& info);
  void OnClosedEvent(const AdCallbackInfo& info);
  void OnClickEvent(const AdCallbackInfo& info);

 protected:
  virtual bool HasFormat(const AdsNetwork& network) const = 0;
  virtual bool IsLoaded(const AdsNetwork& network) const = 0;
  virtual void Show(AdsNetwork& network) = 0;
  virtual void Create(AdsNetwork& network) = 0;
  virtual void Destroy(AdsNetwork& network) = 0;

  // Public in the two rewarded formats.
  void OnRewardEarnedEvent(const AdCallbackInfo& info, const AdReward& reward);

  AdsManager& manager_;

 private:
  void QueueCreate();
  Routine RetryLoad();
  void Trace(const char* what) const;
  void TraceReport(const char* report, const AdCallbackInfo& info, const std::string& more = "") const;

  bool queued_ = false;  // the request is waiting for its turn
};

// Whichever of the network's reports takes nothing but the record.
using AdReport = void (AdFormatBase::*)(const AdCallbackInfo&);

}  // namespace Orvane
