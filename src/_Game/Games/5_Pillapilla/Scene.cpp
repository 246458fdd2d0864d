/*
 * Puts the whole scene together under one root: controller, physics layers, controls, park,
 * runners with their cameras, and the computer. BuildScene's order matters, as later steps use
 * what earlier ones stored in the controller: runners take their sticks from it, and the computer
 * takes player 2's runner.
 */
#include "_Game/Games/5_Pillapilla/Scene.h"

#include "Engine/Navigation/NavMesh.h"
#include "Engine/Physics/Physics.h"
#include "Engine/UI/Canvas.h"
#include "_Game/Games/5_Pillapilla/Ctrl_CorredorTag.h"
#include "_Game/Games/5_Pillapilla/Ctrl_GameTag.h"
#include "_Game/Games/5_Pillapilla/IA_Corredor.h"
#include "_Game/Games/5_Pillapilla/Tags.h"
#include "_Game/Scripts/Games/Table.h"

namespace Pillapilla {
namespace {

void AddRunnerCamera(GameObject& root, Ctrl_CorredorTag& runner) {
  // Viewports are shares of the screen: player 1 has the lower half, from 0 to 0.5, and player 2
  // the upper, from 0.5 to 1.
  const float bottom = runner.numJugador == 1 ? 0 : 0.5f;
  auto& camera = AddCamera(root, {.pixelsPerUnit = kParkPixelsPerUnit, .viewport = {{0, bottom}, {1, bottom + 0.5f}}});
  camera.Object().SetPlace({.at = runner.Object().Position(), .rotation = SideRotation(runner.numJugador)});
  runner.cameraPlayer = camera;
}

void AddComputer(GameObject& park, Ctrl_GameTag& game) {
  auto& mesh =
      park.Add<NavMesh>(NavMeshDef{.bounds = park.ToWorld().Bounds(kPark), .agentRadius = Ctrl_CorredorTag::kRadius});
  GameObject& runner = game.Runner(2).Object();
  // Agent and computer are added in every match but switched off. Ctrl_GameTag enables the
  // computer in a solo match, and the computer then enables the agent.
  runner.Add<NavAgent>(mesh).SetEnabled(false);
  auto& computer = runner.Add<IA_Corredor>();
  computer.SetEnabled(false);
  computer.ctrl_GameTag = game;
  for (const Vec2 at : Mirrored({{1220, 920}, {1220, -920}, {1260, 0}, {300, 920}, {300, -920}})) {
    computer.lPuntosEscape.push_back(park.AddChild("EscapePoint", {.at = at}));
  }
}

// Each player's edge of the join is in their own colour.
void AddDivider(GameObject& canvas) {
  for (const int player : kPlayers) {
    auto& side = canvas.AddChild("Divider", {.rotation = SideRotation(player)});
    AddImage(side, Art("bunting"), {.pivot = {0.5f, 1}}, SideColors(player).main);
  }
}

}  // namespace

void BuildScene(GameObject& root) {
  // IA_Corredor looks for the controller under the name "Game" when it has not been given one.
  auto& game = root.AddChild("Game").Add<Ctrl_GameTag>();
  // Items meet items so that the cap notices a boot beneath it.
  Physics::SetMeetingLayers({{kRunnerLayer, kRunnerLayer},
                             {kRunnerLayer, kDefaultLayer},
                             {kRunnerLayer, kItemLayer},
                             {kItemLayer, kItemLayer}});

  // The sticks come before the runners, so that a runner answers its stick in the same frame.
  auto& canvas = AddCanvas(root, &AddCamera(root, {.depth = 1, .layers = 0}));
  AddDivider(canvas);
  for (const int player : kPlayers) AddControls(canvas, game, player);
  AddPauseMarker(canvas);

  // The scale lets children be placed in pixels: the park's edge at 1400 is 1400 / 64 = 21.875
  // units from the centre.
  auto& park = root.AddChild("Park", {.scale = Vec2(1 / kParkPixelsPerUnit)});
  AddGround(park);
  AddScenery(park);
  AddItems(park, game);
  for (const int player : kPlayers) AddRunnerCamera(root, AddRunner(park, game, player));
  AddComputer(park, game);
}

}  // namespace Pillapilla
