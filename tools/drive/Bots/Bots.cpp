#include "drive/Bots/Bots.h"

#include "_Game/Scripts/GameManager/GameManager.h"
#include "drive/Harness.h"

namespace {

using Attach = void (*)(GameObject& seat, int player);

Attach BotFor(Juego game) {
  if (game == Juego::Bichos) return AttachBot<Juego::Bichos>;
  if (game == Juego::Sokatira) return AttachBot<Juego::Sokatira>;
  if (game == Juego::Globo) return AttachBot<Juego::Globo>;
  if (game == Juego::Pinball) return AttachBot<Juego::Pinball>;
  if (game == Juego::Submarino) return AttachBot<Juego::Submarino>;
  if (game == Juego::Skate) return AttachBot<Juego::Skate>;
  if (game == Juego::Comba) return AttachBot<Juego::Comba>;
  if (game == Juego::Chapas) return AttachBot<Juego::Chapas>;
  if (game == Juego::Pillapilla) return AttachBot<Juego::Pillapilla>;
  if (game == Juego::Asteroides) return AttachBot<Juego::Asteroides>;
  throw DriveError(std::string("there is no bot for ") + NameOf(game));
}

}  // namespace

void AddBot(int player) {
  if (!Manager().InGameScene()) throw DriveError("no match is loaded");
  RemoveBot(player);
  BotFor(Manager().currentGameType)(Scenes::Root().AddChild("Bot"), player);
}

void RemoveBot(int player) {
  for (Bot* bot : Scenes::FindAll<Bot>()) {
    if (bot->player != player) continue;
    bot->Object().SetActive(false);
    bot->Object().Destroy();
  }
}
