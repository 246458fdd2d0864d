// The screen as a table with a player at each end, and the furniture that the games set on it.
#pragma once

#include "_Game/Scripts/GameManager/GameManager.h"
#include "_Game/Scripts/Tools/Widgets.h"

class Animator;
class Hero;
class MatchController;

// A banner may lie over this much of the bottom of the screen, so no control or score goes there.
inline constexpr float kBannerHeight = 170;
inline constexpr Vec2 kPauseButtonSize{130, 130};

inline const CharacterColors& SideColors(int player) { return Palette::Of(Manager().CharacterOf(player)); }
constexpr float SideRotation(int player) { return player == 1 ? 0 : 180; }

// The main camera, and a canvas in front of it whose centre is the world's origin.
GameObject& AddTable(GameObject& root);

// That player's half of the canvas, turned to face the player: its bottom edge is the one nearest to them.
GameObject& AddPlayerHalf(GameObject& canvas, int player);

// A panel in the side's pale colour that rises from the player's edge. Its top edge is at `height`.
GameObject& AddControlPanel(GameObject& half, int player, float height);

// Says where the pause button goes. The parent must stand in front of the main camera.
void AddPauseMarker(GameObject& parent, const Place& place = {.at = {-85, 0}, .anchor = Anchors::kRight});

// The player's face and a number. The animator takes the triggers "point" and "wrong". By default it is 290 by 110.
struct ScorePlate {
  Label& label;
  Animator& animator;
  Image& plate;
};
ScorePlate AddScorePlate(GameObject& parent, int player, Place place, std::string text = "0");

// When the match ends, this player's hero cheers or droops.
void ReactToResult(MatchController& game, Hero& hero, int player);
