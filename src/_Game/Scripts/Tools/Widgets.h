// The plates, buttons and texts that every screen is made of.
#pragma once

#include <string>

#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Label.h"
#include "Engine/UI/Button.h"
#include "_Game/Scripts/Tools/Palette.h"

inline constexpr float kOutlineWidth = 9;

// A flat rounded rectangle.
Image& AddRounded(GameObject& parent, const Place& place, Color color, float radius);

// One with an ink outline. The result is its inside, a child of the placed object.
Image& AddPlate(GameObject& parent, const Place& place, Color color, float radius = 48);

struct ButtonLook {
  Color color = Palette::kGold;
  Sprite icon;
  std::string textCode;       // beside the icon
  float radius = 0;           // 0 suits it to the size
  std::optional<Color> side;  // unset, a shade of the colour
};

// A chunky button whose face sinks under the finger. `place` must give its size. Anything more goes on its `face`.
Button& AddButton(GameObject& parent, std::string name, const Place& place, const ButtonLook& look = {});

// For text over art, and for text on a plate.
constexpr TextStyle Outlined(float size, Color color = kWhite) {
  return {.size = size, .color = color, .outline = 0.1f, .lip = 0.05f, .outlineColor = Palette::kInk};
}
constexpr TextStyle Plain(float size, Color color = Palette::kInk) { return {.size = size, .color = color}; }

// A label that shows the text of that code in the current language.
Label& AddText(GameObject& parent, std::string textCode, const Place& place, const TextStyle& style);

// The character's head, 240 pixels square.
Sprite FaceOf(Character character);
