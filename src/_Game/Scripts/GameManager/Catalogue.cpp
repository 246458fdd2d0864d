/*
 * Collects the entry of each game into one list, sorted by game, and shares that list through
 * Catalogue().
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

GamesInfo ListGames() {
  GamesInfo catalogue;
  auto& games = catalogue.gamesInfo;
  games.push_back(Bichos::Info());
  games.push_back(Sokatira::Info());
  games.push_back(Globo::Info());
  games.push_back(Skate::Info());
  games.push_back(Submarino::Info());
  games.push_back(Pillapilla::Info());
  games.push_back(Chapas::Info());
  games.push_back(Comba::Info());
  games.push_back(Asteroides::Info());
  games.push_back(Pinball::Info());
  // The order follows the Juego values, so the order of the lines above has no effect on it.
  std::ranges::sort(games, {}, &GameInfo::game);
  return catalogue;
}

}  // namespace

const GamesInfo& Catalogue() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference or its address.
  static const GamesInfo catalogue = ListGames();
  return catalogue;
}
