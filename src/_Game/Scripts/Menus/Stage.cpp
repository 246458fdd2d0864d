/*
 * Adds the scenery behind and beneath a hero, each piece to the parent it is given. Later pieces
 * cover earlier ones, so callers add rays first, then the podium, then the hero.
 */
#include "_Game/Scripts/Menus/Stage.h"

#include "Engine/Animation/Motions.h"
#include "Engine/Graphics/Screen.h"

namespace {
constexpr float kRaysSpeed = -14;  // degrees a second
}

Image& AddWallpaper(GameObject& parent, const Sprite& tile) {
  Image& wallpaper = AddImage(parent, tile, {.size = Screen::kLargestSize});
  // Widening the texture rectangle to the number of repeats tiles the picture instead of
  // stretching it.
  wallpaper.textureRect.max = tile.Repeats(Screen::kLargestSize);
  return wallpaper;
}

void AddRays(GameObject& parent, Vec2 center, float size, Color color) {
  Spin(AddImage(parent, "fx/rays", {.at = center, .size = Vec2(size)}, color).Object(), kRaysSpeed);
}

Image& AddPodium(GameObject& parent, Vec2 top, Color color) {
  // The pivot at 0.6 of the height puts the standing surface, not the picture's upper edge, at
  // `top`.
  return AddImage(parent, "ui/podium", {.at = top, .pivot = {0.5f, 0.6f}}, color);
}

Hero& AddSmallHero(GameObject& parent, Character character, Vec2 feet, std::string mood) {
  // The shadow must come first to lie under the hero.
  AddImage(parent, "characters/shadow", {.at = feet + Vec2{0, 8}, .scale = Vec2(kSmallHero * 1.2f)});
  return AddHero(parent, character, {.at = feet, .scale = Vec2(kSmallHero)}, std::move(mood));
}
