/*
 * Seats and removes bots, choosing each through a table indexed by the current game's number.
 * AddBot clears the side first, so a player has at most one bot.
 */
#include "drive/Bots/Bots.h"

#include <utility>

#include "_Game/Scripts/GameManager/GameManager.h"
#include "drive/Harness.h"

namespace {

using Attach = void (*)(GameObject& seat, int player);

// Each game's entry is its own file's AttachBot, so a game without a bot does not link.
constexpr auto kBots = []<std::size_t... game>(std::index_sequence<game...>) {
  return std::array<Attach, kJuegoCount>{AttachBot<static_cast<Juego>(game)>...};
}
(std::make_index_sequence<kJuegoCount>());

}  // namespace

void AddBot(int player) {
  if (!Manager().InGameScene()) throw DriveError("no match is loaded");
  RemoveBot(player);
  const auto game = static_cast<std::size_t>(Manager().currentGameType);
  // A negative game number becomes huge in the cast, so this one test covers both ends of the
  // table.
  if (game >= kBots.size()) throw DriveError(fmt::format("there is no game {}", game));
  kBots[game](Scenes::Root().AddChild("Bot"), player);
}

void RemoveBot(int player) {
  for (Bot* bot : Scenes::FindAll<Bot>()) {
    if (bot->player != player) continue;
    // Switched off first, so that the old bot is inactive before AddBot seats another.
    bot->Object().SetActive(false);
    bot->Object().Destroy();
  }
}
