/*
 * Builds the scenery of the jump-rope game: the ground with toys in its margins, the tower roofs
 * and the hedge. It is all pictures with idle motions, and takes nothing from the controller.
 */
#include "Engine/Animation/Motions.h"
#include "_Game/Games/7_Comba/Scene.h"
#include "_Game/Scripts/Games/Table.h"

namespace Comba {
namespace {

// Near the bottom middle of a picture, so that a swaying toy rocks about its foot and not its
// centre.
constexpr Vec2 kFoot{0.5f, 0.05f};

GameObject& AddToy(GameObject& parent, const std::string& name, const Place& place) {
  return AddImage(parent, Art(name), place).Object();
}

// What wide screens show beside the slides, the right way up for that player.
void AddMargins(GameObject& ground, int player) {
  // Turning the container lets both players' toys share one set of coordinates.
  auto& side = ground.AddChild("Margins", {.rotation = SideRotation(player)});
  Sway(AddToy(side, "spring-duck", {.at = {-640, -380}, .size = {156, 0}, .pivot = kFoot}), 9, 1.8f);
  Sway(AddToy(side, "balloons", {.at = {642, -330}, .pivot = kFoot}), 5, 3.4f);
  AddToy(side, "sandcastle", {.at = {634, -540}});
  Sway(AddToy(side, "tree", {.at = {-660, -740}, .pivot = kFoot}), 1.5f, 4);
}

}  // namespace

GameObject& AddPlayground(GameObject& canvas) {
  auto& ground = AddToy(canvas, "playground", {});
  for (const int player : kPlayers) AddMargins(ground, player);
  return ground;
}

void AddTower(GameObject& parent, Vec2 at) {
  auto& roof = AddToy(parent, "tower", {.at = at});
  Spin(AddToy(roof, "pinwheel", {}), -110);
}

void AddHedge(GameObject& half) {
  auto& hedge = AddToy(half, "hedge", {.anchor = Anchors::kBottom, .pivot = {0.5f, 0}});
  for (const Vec2 at : {Vec2{-620, 70}, {-430, 40}, {-250, 75}, {-40, 35}, {190, 65}, {400, 35}, {590, 70}}) {
    Sway(AddToy(hedge, "daisy", {.at = at, .anchor = Anchors::kBottom, .pivot = kFoot}), 9, 2.4f);
  }
  // The flight carries the bee across while the bee bobs within it, so the two motions add up
  // instead of both setting one position.
  auto& flight = Drift(hedge.AddChild("Flight"), {-800, -10}, {800, -10}, 21);
  Bob(AddToy(flight, "bee", {}), {0, 22}, 1.3f);
}

}  // namespace Comba
