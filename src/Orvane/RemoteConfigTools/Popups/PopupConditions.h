// The moments of a run at which a remote popup may open, and the counts that must hold for it to do so.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orvane {

// The hook points. Only the five from start_app to before_ad are ever raised.
enum class GameMoment { none = -1, start_app, game_finish, back_to_menu, after_ad, before_ad, Count };

inline constexpr int kGameMomentCount = static_cast<int>(GameMoment::Count);

// Its name as written in the remote configuration: "back_to_menu".
std::string_view NameOf(GameMoment moment);
// Nothing for a text that names no moment; "none" and "Count" do name one, though neither is ever raised.
std::optional<GameMoment> GameMomentNamed(std::string_view name);

// One set of tests. A negative number skips its test, so a set of nothing but -1 always holds.
struct PopupConditions {
  std::string game_moment;
  int session_count = -1;  // at least this many sessions
  int session_step = -1;   // and then again every this many; otherwise only at exactly session_count
  int time_minutes = -1;   // at least this many minutes in the foreground, over all runs
  int games_played = -1;   // at least this many finished games
  int games_step = -1;     // and then again every this many; otherwise only at exactly games_played
};

// What the tests are made against.
struct PopupCounters {
  int sessions = 0;
  double minutes = 0;
  int games = 0;
};

bool ConditionsHold(const PopupConditions& conditions, const PopupCounters& counters);

}  // namespace Orvane
