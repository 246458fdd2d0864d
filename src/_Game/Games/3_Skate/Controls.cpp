/*
 * Builds a rider's run and jump buttons and connects them to their scripts, the rider's track
 * manager and the game manager. AddControls needs the game's track managers to be set already, and
 * finds them by player number minus one.
 */
#include "_Game/Games/3_Skate/HR_JumpButton.h"
#include "_Game/Games/3_Skate/HR_RunButton.h"
#include "_Game/Games/3_Skate/HR_TrackManager.h"
#include "_Game/Games/3_Skate/Scene.h"
#include "_Game/Scripts/Games/Table.h"

namespace Skate {
namespace {

// From the player's edge of the screen.
constexpr float kPanelHeight = 392, kButtonY = 268;
constexpr Vec2 kButtonSize{470, 190};
constexpr float kButtonX = 255;

// Script needs m_playerIndex, m_cg and PressButton. The game manager reads the CanvasGroup added
// here to learn whether a button is enabled.
template <class Script>
Script& Wire(Button& button, int player) {
  auto& script = button.Object().Add<Script>();
  script.m_playerIndex = player;
  script.m_cg = button.Object().Add<CanvasGroup>();
  button.onPress.Add(script, &Script::PressButton);
  return script;
}

}  // namespace

Button& AddRunButton(GameObject& parent, const Place& place, Color color) {
  return AddButton(parent, "Run", place, {.color = color, .icon = Art("icon-run")});
}

Button& AddJumpButton(GameObject& parent, const Place& place) {
  return AddButton(parent, "Jump", place, {.icon = Art("icon-jump")});
}

void AddControls(GameObject& half, HR_GameManager& game, int player) {
  // Against the computer, player 2 gets no panel, but the buttons are still made, because the game
  // manager goes through both players' buttons.
  if (player == 1 || !Manager().IsSolo()) AddControlPanel(half, player, kPanelHeight);
  const auto place = [](float x) {
    return Place{.at = {x, kButtonY}, .size = kButtonSize, .anchor = Anchors::kBottom};
  };
  HR_TrackManager& track = *game.m_trackmanagers[player - 1];
  track.m_JumpButton = Wire<HR_JumpButton>(AddJumpButton(half, place(-kButtonX)), player);
  track.m_RunButton = Wire<HR_RunButton>(AddRunButton(half, place(kButtonX), SideColors(player).main), player);
  game.m_jumpButtons[player - 1] = track.m_JumpButton;
  game.m_runBbuttons[player - 1] = track.m_RunButton;
}

}  // namespace Skate
