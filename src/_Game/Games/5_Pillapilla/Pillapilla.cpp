#include "_Game/Games/5_Pillapilla/Pillapilla.h"

#include "_Game/Games/5_Pillapilla/Scene.h"

namespace Pillapilla {

GameInfo Info() {
  return {.game = Juego::Pillapilla,
          .gameNameTextCode = "game_pillapilla",
          .gameTutorialTextCode = "tutorial_pillapilla",
          .scene = {"Games/Pillapilla"},
          .backgroundMusicCode = "music/pillapilla",
          .gameSprite = Art("card"),
          .buildScene = BuildScene,
          .buildTutorial = BuildTutorial};
}

}  // namespace Pillapilla
