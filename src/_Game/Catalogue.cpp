/*
 * Builds the list of games on the first request, by calling the Info function of each game in
 * turn, and hands out that same list from then on. A game's place in the table becomes its place
 * in the list.
 */
#include "_Game/Games/0_Bichos/Bichos.h"
#include "_Game/Games/1_Sokatira/Sokatira.h"
#include "_Game/Games/2_Globo/Globo.h"
#include "_Game/Games/3_Skate/Skate.h"
#include "_Game/Games/4_Submarino/Submarino.h"
#include "_Game/Games/5_Pillapilla/Pillapilla.h"
#include "_Game/Games/6_Chapas/Chapas.h"
#include "_Game/Games/7_Comba/Comba.h"
#include "_Game/Games/8_Asteroides/Asteroides.h"
#include "_Game/Games/9_Pinball/Pinball.h"
#include "_Game/Scripts/GameManager/GamesInfo.h"

namespace {

// In the order of Juego.
constexpr auto kInfo =
    std::to_array<GameInfo (*)()>({Bichos::Info, Sokatira::Info, Globo::Info, Skate::Info, Submarino::Info,
                                   Pillapilla::Info, Chapas::Info, Comba::Info, Asteroides::Info, Pinball::Info});
// This compares the counts alone, so two entries that changed places would still compile.
static_assert(kInfo.size() == kJuegoCount, "every game has an entry");

GamesInfo ListGames() {
  GamesInfo catalogue;
  for (const auto info : kInfo) catalogue.gamesInfo.push_back(info());
  return catalogue;
}

}  // namespace

const GamesInfo& Catalogue() {
  static const GamesInfo catalogue = ListGames();
  return catalogue;
}
