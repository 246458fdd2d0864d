#include "Engine/Animation/Motions.h"
#include "_Game/Games/2_Globo/AT_Button.h"
#include "_Game/Games/2_Globo/Scene.h"
#include "_Game/Scripts/Games/Table.h"

namespace Globo {
namespace {

// From the player's edge of the screen.
constexpr float kButtonY = 290;
constexpr Vec2 kButtonSize{600, 210};
constexpr float kButtonX = 90, kFaceX = -390;

// Faces stand upright on the screen, whichever half they are in; the controller changes them over for Fenn.
void AddFace(GameObject& half, AT_GameManager& game, int player, bool alone) {
  const Sprite sprite = FaceOf(player == 1 ? Character::Rook : Character::Fenn);
  const Place place{.at = {alone ? 0 : kFaceX, kButtonY}, .size = Vec2(alone ? 250 : 170), .anchor = Anchors::kBottom};
  auto& face = AddImage(half, sprite, place);
  Sway(face.Object(), 5, 2.2f);
  (player == 1 ? game.rookBaseSsprite : game.fennBaseSsprite) = sprite;
  (player == 1 ? game.p1Image : game.p2Image) = face;
}

}  // namespace

Button& AddPumpButton(GameObject& parent, const Place& place, Color color) {
  return AddButton(parent, "Pump", place, {.color = color, .icon = Art("icon-pump"), .radius = 80});
}

void AddControls(GameObject& half, AT_GameManager& game, int player) {
  const bool computer = player == 2 && Manager().IsSolo();
  AddControlPanel(half, player, kPanelHeight);
  AddFace(half, game, player, computer);
  auto& pump = AddPumpButton(half, {.at = {kButtonX, kButtonY}, .size = kButtonSize, .anchor = Anchors::kBottom},
                             SideColors(player).main);
  auto& script = pump.Object().Add<AT_Button>();
  script.m_playerIndex = player;
  pump.onTouch.Add(script, &AT_Button::OnPointerDown);
  // The computer's button is there, and answers nothing, but nobody need see it.
  if (computer) pump.Object().SetActive(false);
}

}  // namespace Globo
