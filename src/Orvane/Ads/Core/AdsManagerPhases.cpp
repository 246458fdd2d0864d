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
    co_await PlayedSeconds(saveIntervalSeconds);
    m_lastStoredTime = SaturatingAdd(m_lastStoredTime, saveIntervalSeconds);
    Preferences::SetInt(PLAYED_TIME_PPKEY, m_lastStoredTime);
    Preferences::Save();
    if (m_lastStoredTime < m_adsConfig.GetPhaseTime(m_currentAdPhase, lowMemory)) continue;

    m_currentAdPhase = After(m_currentAdPhase);
    Log(fmt::format("{} phase started", ToString(m_currentAdPhase)));
    OnAdPhaseChanged.Raise(m_currentAdPhase);
  }
}

// Played time is real time with the app in the foreground. A wait that the app leaves goes on, once the app is back,
// for what was left of it: time away is no play, however the clock comes to count it.
Routine AdsManager::PlayedSeconds(double seconds) {
  double left = seconds;
  while (true) {
    const double start = Time::RealNow();
    const double due = start + left - Clock::kTolerance;
    const int departures = departures_;
    co_await Until([&] { return departures_ != departures || Time::RealNow() >= due; });
    if (departures_ == departures) co_return;

    left -= departedAt_ - start;
    co_await Until([this] { return !away_; });
    co_await NextFrame();  // the first frame back may bring the time away with it
  }
}

void AdsManager::NoteDeparture(bool paused) {
  away_ = paused;
  if (!paused) return;
  ++departures_;
  departedAt_ = Time::RealNow();
}

bool AdsManager::HasFullScreenAdTimePassed() const {
  return TimeBetweenFullScreenAdShow() < Time::RealNow() - m_lastTimeFullScreenAdShown;
}

void AdsManager::UpdateFullScreenAdShownTime() { m_lastTimeFullScreenAdShown = Time::RealNow(); }

}  // namespace Orvane
