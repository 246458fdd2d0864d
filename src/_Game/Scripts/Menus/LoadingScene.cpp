// What the scene loader shows between two scenes: Rook and Fenn on their way.
#include "Engine/UI/Canvas.h"
#include "_Game/Scripts/Menus/Screens.h"
#include "_Game/Scripts/Tools/Hero.h"
#include "_Game/Scripts/Tools/Palette.h"

void BuildLoadingScene(GameObject& root) {
  GameObject& canvas = AddCanvas(root, &AddCamera(root, {.background = Palette::kSky}));
  AddHero(canvas, Character::Rook, {.at = {-220, -250}}, "run");
  AddHero(canvas, Character::Fenn, {.at = {220, -250}}, "run");
}
