/*
 * Dresses the pond with pictures and sets the plants and animals moving. None of it has a collider
 * or a part in the match. Motions are combined by nesting objects, an outer one carrying an inner
 * one.
 */
#include "Engine/Animation/Motions.h"
#include "_Game/Games/0_Bichos/Scene.h"
#include "_Game/Scripts/Games/Table.h"

namespace Bichos {
namespace {

GameObject& AddPicture(GameObject& parent, const std::string& name, const Place& place = {}) {
  return AddImage(parent, Art(name), place).Object();
}

// All of it goes round the way that the current does.
void AddWaterLife(GameObject& canvas) {
  Spin(AddPicture(canvas, "whirl"), -24);
  // Each fish sits at its radius from an object that spins, so the spin carries it round; the
  // speeds differ, so the three do not keep formation.
  for (const auto& [radius, speed] : {std::pair{150.f, -31.f}, {250.f, -17.f}, {300.f, -22.f}}) {
    Sway(AddPicture(Spin(canvas.AddChild("Orbit"), speed), "fish", {.at = {0, radius}}), 9, 0.8f);
  }
}

void AddBank(GameObject& canvas, int player) {
  auto& bank = canvas.AddChild("Bank", {.rotation = SideRotation(player)});
  for (const Vec2 at : {Vec2{-490, -470}, {290, -560}, {-640, -250}, {-230, -1090}}) {
    Sway(AddPicture(bank, "bulrushes", {.at = at, .pivot = {0.5f, 0.05f}}), 4, 3);
  }
  for (const Vec2 at : {Vec2{-205, -478}, {208, -482}, {-30, -1060}, {45, -1200}}) {
    // Using x as the angle turns each lily a different way, without a list of angles.
    Sway(AddPicture(bank, "lily", {.at = at, .rotation = at.x}), 10, 4);
  }
  auto& flight = Bob(bank.AddChild("Dragonfly", {.at = {420, -850}}), {60, 35}, 4.5f);
  Pulse(AddPicture(Sway(flight, 25, 3.2f), "dragonfly"), {-0.18f, 0}, 0.14f);
}

}  // namespace

void AddPond(GameObject& canvas) {
  AddPicture(canvas, "pond");
  AddWaterLife(canvas);
  for (const int player : kPlayers) AddBank(canvas, player);
  Pulse(AddPicture(canvas, "frog", {.at = {-468, -55}, .pivot = {0.5f, 0.05f}}), {0.04f, -0.05f}, 1.3f);
}

}  // namespace Bichos
