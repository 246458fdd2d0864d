/*
 * Builds a player's battery and portrait on that player's half of the canvas, level with the ship.
 * The pictures are handed to the game's controller, and the battery's charge also to the ship,
 * which sets its fill on every live frame. The ship must therefore exist before its dashboard
 * does.
 */
#include "Engine/Animation/Motions.h"
#include "_Game/Games/8_Asteroides/Ctrl_GameNaves.h"
#include "_Game/Games/8_Asteroides/Ctrl_Nave.h"
#include "_Game/Games/8_Asteroides/Layout.h"
#include "_Game/Games/8_Asteroides/Scene.h"
#include "_Game/Scripts/Games/Table.h"

namespace Asteroides {
namespace {

// Beside the ship, from the middle of the field as the player sees it.
constexpr Vec2 kBattery{340, -kShipDistance*kPixelsPerUnit + 10}, kFace{-340, -kShipDistance*kPixelsPerUnit + 10};

void AddBattery(GameObject& half, Ctrl_GameNaves& game, Ctrl_Nave& ship, int player) {
  // The colours go by the player's number, not by the character chosen. Entries 2 and 5, the case
  // and the charge, are the two that DrawSaucer has no image for.
  const ShipColors& colors = player == 1 ? kRookShip : kFennShip;
  Image& casing = AddImage(half, Art("battery-case"), {.at = kBattery, .anchor = Anchors::kTop}, colors[2]);
  Image& charge = AddImage(casing.Object(), Art("battery-charge"), {.at = {0, -12}}, colors[5]);
  // Filling from the bottom makes the level sink as the energy runs out.
  charge.fillFrom = FillFrom::Bottom;
  AddImage(casing.Object(), Art("battery-shine"), {.at = {0, -12}});
  Pulse(AddImage(casing.Object(), Art("bolt"), {.at = {0, -12}}).Object(), Vec2(0.08f), 0.9f);
  // This is one of the ship's two bars; AddShip sets the other, under the saucer.
  ship.imgBarra = charge;
  (player == 1 ? game.p1Image3 : game.p2Image3) = casing;
  (player == 1 ? game.p1Image6 : game.p2Image6) = charge;
}

// The portrait is built upright for its half, with Rook's at the bottom.
void AddFace(GameObject& half, Ctrl_GameNaves& game, int player) {
  const Place place{.at = kFace, .size = Vec2(190), .anchor = Anchors::kTop};
  auto& plate = AddPlate(half, place, SideColors(player).pale, 95).Object();
  const Sprite face = FaceOf(player == 1 ? Character::Rook : Character::Fenn);
  Image& portrait = AddImage(plate, face, {.at = {0, 6}, .size = Vec2(200)});
  Sway(portrait.Object(), 6, 2.6f);
  (player == 1 ? game.rookSprite : game.fennSprite) = face;
  (player == 1 ? game.p1SpriteRenderer : game.p2SpriteRenderer) = portrait;
}

}  // namespace

void AddDashboard(GameObject& canvas, Ctrl_GameNaves& game, Ctrl_Nave& ship, int player) {
  auto& half = AddPlayerHalf(canvas, player);
  AddBattery(half, game, ship, player);
  AddFace(half, game, player);
}

}  // namespace Asteroides
