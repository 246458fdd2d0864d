// The frame that every window shares: a cream plate under a ribbon with its title.
#pragma once

#include "Engine/Animation/Animator.h"
#include "_Game/Scripts/Tools/Widgets.h"

inline constexpr Color kVeil = Color::Hex(0x351A70).WithAlpha(0.8f);  // dims what lies behind a window

struct WindowLook {
  Color ribbon = Palette::kViolet;
  std::string titleCode;  // empty if a script sets the title
};

// Dresses an object that has its size, such as a popup's window, and returns the title's label. The ribbon hangs
// about 110 pixels into its top.
Label& AddWindowFrame(GameObject& panel, const WindowLook& look);

// The frame's two halves, for use on their own. The ribbon is 900 by 200.
void AddWindowPlate(GameObject& panel);
Label& AddRibbon(GameObject& parent, const Place& place, const WindowLook& look);

// A window that a script activates itself, outside the popup stack. It takes every finger on the screen.
struct WindowParts {
  GameObject& object;  // has the animator
  GameObject& panel;   // to be filled; pops open with a little overshoot
  Animator& animator;  // the trigger "close" shuts it
};
WindowParts AddWindow(GameObject& canvas, std::string name, Vec2 size, float closeSeconds = 0.2f);

// A round red cross, straddling the middle of the panel's lower edge.
Button& AddCloseButton(GameObject& panel, std::string name = "Close");

// A button with its picture above its text.
Button& AddTileButton(GameObject& parent, std::string name, const Place& place, const ButtonLook& look);

// An ink border around a game's picture of that size. Returns the object to put the picture on.
GameObject& AddPictureFrame(GameObject& parent, const Place& place);
