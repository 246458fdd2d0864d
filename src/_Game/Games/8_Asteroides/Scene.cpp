/*
 * Puts the game together in an order that matters. The launch point comes before the ships, which
 * take it as the line between the two halves, and the ships come before the dashboards, which hang
 * a bar on each.
 */
#include "_Game/Games/8_Asteroides/Scene.h"

#include "Engine/Graphics/Camera.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/Canvas.h"
#include "_Game/Games/8_Asteroides/Ctrl_GameNaves.h"
#include "_Game/Games/8_Asteroides/Ctrl_Nave.h"
#include "_Game/Games/8_Asteroides/Layout.h"
#include "_Game/Scripts/Games/Table.h"

namespace Asteroides {

void BuildScene(GameObject& root) {
  Physics::SetMeetingLayers({{kRockLayer, kShipLayer}, {kRockLayer, kSensorLayer}});
  auto& game = root.AddChild("Game").Add<Ctrl_GameNaves>();
  game.goAsteroide = {"Asteroid", BuildRock};

  auto& canvas = AddCanvas(root, &AddCamera(root, {.pixelsPerUnit = kPixelsPerUnit}));
  game.posAsteroides = AddSpace(canvas, game);
  std::array<Ctrl_Nave*, 2> ships{};
  for (const int player : kPlayers) ships[player - 1] = &AddShip(canvas, game, player);
  // The array goes by player, but nave1 is the top ship, which is player 2's.
  game.nave1 = ships[1]->Object();
  game.nave2 = ships[0]->Object();
  game.goNodo3D = canvas.AddChild("Effects");
  for (const int player : kPlayers) AddDashboard(canvas, game, *ships[player - 1], player);
  AddPauseMarker(canvas);
}

}  // namespace Asteroides
