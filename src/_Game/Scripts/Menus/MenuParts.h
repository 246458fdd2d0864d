// The pieces that the menu's scene is put together from.
#pragma once

#include "_Game/Scripts/Tools/Widgets.h"

class Ctrl_Menu;

// The splash ends in this colour, and the first menu opens out of it.
inline constexpr Color kSplashColor = Palette::kSky;

// The list of games scrolls between the meadow at the top and the hedge at the bottom.
inline constexpr float kMenuHeaderHeight = 790, kMenuFooterHeight = 200;

// The small buttons along the top edge, and how far their centres lie from the screen's corner.
inline constexpr Vec2 kCornerButtonSize{124, 134};
inline constexpr float kCornerButtonInset = 92;

void BuildGameList(GameObject& canvas, Ctrl_Menu& menu);
void BuildMenuHeader(GameObject& canvas, Ctrl_Menu& menu);
void BuildSettingsButtons(GameObject& canvas);
void BuildModeWindow(GameObject& canvas, Ctrl_Menu& menu);
void BuildExitPopup(GameObject& root);
// The lock at the top right goes on the canvas, and the windows behind it on the root.
void BuildParentsArea(GameObject& canvas, GameObject& root);

// Makes each tap send "button_tap" with the button's name.
Button& ReportTaps(Button& button);

// For a button whose handler makes no sound of its own.
Button& AddClickSound(Button& button);
