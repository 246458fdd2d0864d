/*
 * Lays the painted meadow, then sets moving props on it: the brook's across the middle, and a bank
 * for each player. The motion helpers hand back the object that they move, so motions can be
 * nested on one prop.
 */
#include "Engine/Animation/Motions.h"
#include "Engine/Graphics/Image.h"
#include "_Game/Games/1_Sokatira/Scene.h"
#include "_Game/Scripts/Games/Table.h"

namespace Sokatira {
namespace {

GameObject& AddProp(GameObject& parent, const std::string& name, Vec2 at, Vec2 pivot = {0.5f, 0.5f}) {
  return AddImage(parent, Art(name), {.at = at, .pivot = pivot}).Object();
}

void AddBrook(GameObject& canvas) {
  // A lane's x is the time given to its drift and its y is the height. The times all differ, which
  // keeps the ripples out of step.
  for (const Vec2 lane : {Vec2{17, 70}, {23, 10}, {14, -60}, {20, -25}, {26, 45}}) {
    Drift(AddProp(canvas, "ripple", {0, lane.y}), {-800, 0}, {800, 0}, lane.x);
  }
  Sway(AddProp(canvas, "lily", {-400, 45}), 8, 4);
  Sway(AddProp(canvas, "lily", {640, -50}), 8, 5);
  Drift(Sway(AddProp(canvas, "duck", {0, -25}), 6, 1.6f), {-820, 0}, {820, 0}, 38);
}

// Each player sees their own bank the right way up.
void AddBank(GameObject& canvas, int player) {
  // A pivot close to the picture's bottom edge, so that plants swing from the ground and not about
  // their middle.
  constexpr Vec2 kFoot{0.5f, 0.05f};
  auto& bank = canvas.AddChild("Bank", {.rotation = SideRotation(player)});
  for (const float x : {-470.f, -620.f}) Sway(AddProp(bank, "reeds", {x, -190}, kFoot), 4, 2.8f);
  for (const Vec2 at : {Vec2{450, -420}, {-640, -420}, {-400, -740}})
    Pulse(AddProp(bank, "bush", at, kFoot), {0.02f, -0.02f}, 3);
  for (const Vec2 at : {Vec2{-420, -400}, {260, -330}, {330, -660}})
    Sway(AddProp(bank, "flower-white", at, kFoot), 7, 2.2f);
  for (const Vec2 at : {Vec2{-330, -320}, {630, -300}, {-230, -620}})
    Sway(AddProp(bank, "flower-pink", at, kFoot), 7, 2.6f);
  // Changing the width alone makes the wings seem to beat.
  auto& butterfly = Pulse(AddProp(bank, "butterfly", {380, -250}), {-0.6f, 0}, 0.35f);
  Sway(Bob(butterfly, {70, 25}, 5), 20, 3);
}

}  // namespace

void AddMeadow(GameObject& canvas) {
  AddImage(canvas, Art("meadow"));
  AddBrook(canvas);
  for (const int player : kPlayers) AddBank(canvas, player);
}

}  // namespace Sokatira
