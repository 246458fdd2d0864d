/*
 * Assembles the whole race under one root: the controller, the beach with every map, a cap with
 * its camera and overlay for each player, and the strip between the views. The controller comes
 * first because the later steps store their objects in it. Within a player's turn the cap comes
 * before its view and its side, which both read from it.
 */
#include "_Game/Games/6_Chapas/Scene.h"

#include "Engine/Physics/Physics.h"
#include "Engine/UI/Canvas.h"
#include "_Game/Games/6_Chapas/Ctrl_Chapa.h"
#include "_Game/Games/6_Chapas/Ctrl_GameCapRace.h"
#include "_Game/Scripts/Games/Table.h"

namespace Chapas {
namespace {

constexpr Layer kBeachLayer = kFirstSceneLayer;

// Hidden, until the controller has drawn one of them.
void AddMap(GameObject& beach, Ctrl_GameCapRace& game, const MapDef& def) {
  const CentreLine line(def.legs);
  auto& map = beach.AddChild(def.name);
  map.SetActive(false);
  AddGround(map, def, line);
  AddProps(map, def, line);
  AddRoad(map, def, line);
  game.lMapas.push_back(map);

  auto& holder = beach.AddChild("Checkpoints");
  holder.SetActive(false);
  game.lChecksCollecion.push_back(holder);
  // The map is already in the list, so its size is this map's number counted from 1. Keep this
  // after the push_back of the map.
  game.CheckpointsOf(game.lMapas.size()) = AddCheckpoints(holder, line);
}

void AddView(GameObject& root, Ctrl_Chapa& cap) {
  // Player 1 sees the lower half of the screen and player 2 the upper.
  const float bottom = cap.iJugador == 1 ? 0 : 0.5f;
  cap.camChapa = AddCamera(root, {.pixelsPerUnit = kBeachPixelsPerUnit,
                                  .viewport = {{0, bottom}, {1, bottom + 0.5f}},
                                  .layers = MaskOf(kBeachLayer)});
  // The camera lives in world units, outside the scaled beach, so 90 pixels become 90 / 90 = 1
  // unit ahead of the cap.
  cap.camChapa->Object().SetPlace({.at = cap.Object().Position() + Vec2{0, kCapSetBack / kBeachPixelsPerUnit},
                                   .rotation = SideRotation(cap.iJugador)});
}

}  // namespace

void BuildScene(GameObject& root) {
  auto& game = root.AddChild("Game").Add<Ctrl_GameCapRace>();
  // The shooters stand in the same world as the beach, and must not get in the way.
  Physics::SetMeetingLayers({{kBeachLayer, kBeachLayer}});
  // This scale lets everything below the beach be given in pixels: 90 of them make one world unit.
  auto& beach = root.AddChild("Beach", {.scale = Vec2(1 / kBeachPixelsPerUnit)});
  beach.layer = kBeachLayer;
  for (const MapDef& def : Maps()) AddMap(beach, game, def);

  // Its layer mask is empty, so it shows none of the beach; it is there for the canvas.
  auto& mainCamera = AddCamera(root, {.depth = 1, .layers = 0});
  auto& canvas = AddCanvas(root, &mainCamera);
  for (const int player : kPlayers) {
    auto& cap = AddCap(beach, game, player);
    AddView(root, cap);
    AddSide(canvas, mainCamera, game, cap);
  }
  AddMinimap(canvas, game);
  AddPauseMarker(canvas);
}

}  // namespace Chapas
