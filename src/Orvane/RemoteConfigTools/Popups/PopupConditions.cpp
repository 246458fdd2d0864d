/*
 * Turns game moments into names and back through one table, and tests a set of conditions against
 * the counters, where all of its tests must pass.
 */
#include "Orvane/RemoteConfigTools/Popups/PopupConditions.h"

#include <array>

namespace Orvane {
namespace {

// In the order of the enum, shifted by one because "none" is -1: back_to_menu is 2 and stands at
// index 3.
constexpr std::array<std::string_view, kGameMomentCount + 2> kNames{
    "none", "start_app", "game_finish", "back_to_menu", "after_ad", "before_ad", "Count"};

// At least `first`, and then on `first` itself or on every `step`-th count after it.
bool CountHolds(int count, int first, int step) {
  // With first 3 and step 2 it holds at 3, 5, 7; with step -1 only at 3. A negative first passes
  // whatever the step.
  if (first < 0) return true;
  if (count < first) return false;
  return step > 0 ? (count - first) % step == 0 : count == first;
}

}  // namespace

std::string_view NameOf(GameMoment moment) {
  // A value below -1 wraps to a huge index and so fails the range check.
  const auto index = static_cast<std::size_t>(static_cast<int>(moment) + 1);
  return index < kNames.size() ? kNames[index] : "none";
}

std::optional<GameMoment> GameMomentNamed(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<GameMoment>(static_cast<int>(i) - 1);
  }
  return std::nullopt;
}

bool ConditionsHold(const PopupConditions& conditions, const PopupCounters& counters) {
  if (!CountHolds(counters.sessions, conditions.session_count, conditions.session_step)) return false;
  if (conditions.time_minutes >= 0 && counters.minutes < conditions.time_minutes) return false;
  return CountHolds(counters.games, conditions.games_played, conditions.games_step);
}

}  // namespace Orvane
