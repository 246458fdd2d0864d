// Scenery on which the menu and the windows present a hero.
#pragma once

#include "Engine/Core/Color.h"
#include "_Game/Scripts/Tools/Hero.h"

// Heroes come in two sizes only, since each size is rasterised anew.
inline constexpr float kSmallHero = 0.62f;

// Repeats the picture over an object as large as the largest screen.
Image& AddWallpaper(GameObject& parent, const Sprite& tile);

// Slowly turning beams of light.
void AddRays(GameObject& parent, Vec2 center, float size, Color color);

// `top` is where a hero's feet go.
Image& AddPodium(GameObject& parent, Vec2 top, Color color);

// One that stands on its shadow.
Hero& AddSmallHero(GameObject& parent, Character character, Vec2 feet, std::string mood = "idle");
