#include "Orvane/Ads/Core/AppOpenAdLoading.h"

#include "Orvane/Ads/Core/AdsManager.h"

namespace Orvane {

void AppOpenAdLoading::OnFirstFrame() {
  StopApp();
  InitApp();
}

void AppOpenAdLoading::Hide() {
  auto& appOpen = AdsManager::Instance()->appOpen();
  appOpen.OnLoaded.Remove(*this);
  appOpen.OnClosed.Remove(*this);
  overlay->SetActive(false);
  InitApp();
}

Routine AppOpenAdLoading::Wait() {
  constexpr float kLeadInSeconds = 1;
  auto& appOpen = AdsManager::Instance()->appOpen();
  Show();
  if (appOpen.loaded) {
    co_await Seconds(kLeadInSeconds);
    OnAdLoaded();
  } else {
    appOpen.OnLoaded.Add(*this, &AppOpenAdLoading::OnAdLoaded);
    co_await Seconds(m_maxTimeInSeconds);
    Hide();
  }
}

// It also hides the overlay once the ad has closed, or at once when none shows: with no one else to hide it, the
// overlay would cover the app for good.
void AppOpenAdLoading::OnAdLoaded() {
  auto& ads = *AdsManager::Instance();
  if (m_waitForAppOpenAdCR) m_waitForAppOpenAdCR->Stop();
  ads.appOpen().OnLoaded.Remove(*this);
  ads.appOpen().OnClosed.Add(*this, &AppOpenAdLoading::Hide);
  ads.ShowAppOpenAd();
  if (!ads.appOpen().showing) Hide();
}

}  // namespace Orvane
