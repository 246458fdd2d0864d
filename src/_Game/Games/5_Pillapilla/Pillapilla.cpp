/*
 * Joins the game's entry to its scene and tutorial builders.
 */
#include "_Game/Games/5_Pillapilla/Pillapilla.h"

#include "_Game/Games/5_Pillapilla/Scene.h"

namespace Pillapilla {

GameInfo Info() { return GameInfoOf(Juego::Pillapilla, BuildScene, BuildTutorial); }

}  // namespace Pillapilla
