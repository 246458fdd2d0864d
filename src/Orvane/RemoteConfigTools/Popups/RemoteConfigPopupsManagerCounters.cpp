// The counts that the conditions test, kept across runs: sessions, seconds in the foreground and finished games.
#include "Engine/Core/Math.h"
#include "Engine/Core/Time.h"
#include "Engine/Storage/Preferences.h"
#include "Orvane/RemoteConfigTools/Popups/RemoteConfigPopupsManager.h"

namespace Orvane {

double RemoteConfigPopupsManager::sessionTotalSeconds() const {
  // The span still open is added at the time of the call: with 120 seconds stored and a span begun
  // at 50, a call at 80 gives 150.
  return _sessionTotalSeconds + (Time::RealNow() - _sessionLastStartTime);
}

void RemoteConfigPopupsManager::OnAppFocus(bool hasFocus) {
  if (hasFocus) {
    // Drops the time spent in the background, which has been running since SaveData restarted the
    // span on leaving.
    _sessionLastStartTime = Time::RealNow();
  } else {
    SaveData();
  }
}

void RemoteConfigPopupsManager::SaveData() {
  const double now = Time::RealNow();
  // Moves the start to the same instant that closes the span, so saves that follow one another
  // count no second twice.
  _sessionTotalSeconds += now - std::exchange(_sessionLastStartTime, now);
  Preferences::SetFloat(PP_sessionTotalSeconds, static_cast<float>(_sessionTotalSeconds));
  Preferences::SetInt(PP_sessionCount, _sessionCount);
  Preferences::SetInt(PP_gamesPlayedCount, _gamesPlayedCount);
  Preferences::Save();
}

int RemoteConfigPopupsManager::GameFinished(int addCount) {
  // Counted before the moment is raised, so the conditions already see this game.
  _gamesPlayedCount = SaturatingAdd(_gamesPlayedCount, addCount);
  return InvokeGameMoment(GameMoment::game_finish);
}

}  // namespace Orvane
