// The ad phase, which follows the played time, and the gap between full-screen ads.
#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/Preferences.h"
#include "Orvane/Ads/Core/AdsManager.h"

namespace Orvane {
namespace {

AdPhase After(AdPhase phase) { return static_cast<AdPhase>(static_cast<int>(phase) + 1); }

}  // namespace

void AdsManager::SetUpAdPhase() {
  m_lastStoredTime = Preferences::GetInt(PLAYED_TIME_PPKEY);
  const bool lowMemory = m_adsConfig.IsLowMemoryDevice();

  m_currentAdPhase = AdPhase::NO_ADS;
  while (m_currentAdPhase != AdPhase::NORMAL_CPM &&
         m_lastStoredTime >= m_adsConfig.GetPhaseTime(m_currentAdPhase, lowMemory)) {
    m_currentAdPhase = After(m_currentAdPhase);
  }

  if (m_changePhaseCoroutine) m_changePhaseCoroutine->Stop();
  // The last phase never ends, so its played time is neither counted nor stored.
  if (m_currentAdPhase != AdPhase::NORMAL_CPM) m_changePhaseCoroutine = Start(CountPlayedTime(PHASES_ELAPSED_SECONDS));
}

Routine AdsManager::CountPlayedTime(int saveIntervalSeconds) {
  const bool lowMemory = m_adsConfig.IsLowMemoryDevice();
  while (m_currentAdPhase != AdPhase::NORMAL_CPM) {
    // Real time counts the time away, so a tick under way when the app leaves ends on the first frame back; it still
    // adds only its own seconds, however long the app was gone.
    co_await RealSeconds(saveIntervalSeconds);
    m_lastStoredTime = SaturatingAdd(m_lastStoredTime, saveIntervalSeconds);
    Preferences::SetInt(PLAYED_TIME_PPKEY, m_lastStoredTime);
    Preferences::Save();
    if (m_lastStoredTime < m_adsConfig.GetPhaseTime(m_currentAdPhase, lowMemory)) continue;

    m_currentAdPhase = After(m_currentAdPhase);
    Log(fmt::format("{} phase started", ToString(m_currentAdPhase)));
    OnAdPhaseChanged.Raise(m_currentAdPhase);
  }
}

bool AdsManager::HasFullScreenAdTimePassed() const {
  return TimeBetweenFullScreenAdShow() < Time::RealNow() - m_lastTimeFullScreenAdShown;
}

void AdsManager::UpdateFullScreenAdShownTime() { m_lastTimeFullScreenAdShown = Time::RealNow(); }

}  // namespace Orvane
