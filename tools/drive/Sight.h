// What a person would see on the screen.
#pragma once

#include <string>
#include <vector>

#include "Engine/Core/GameObject.h"

struct Sighting {
  GameObject* object;
  Rect rect;  // on the screen, cut to what shows
};

// From back to front, each once. Something in front may still cover one.
std::vector<Sighting> VisibleObjects();

// Where the centre of an object lies on the screen, in the view of its canvas's camera or else of the main one.
Vec2 ScreenPointOf(const GameObject& object);

// Whether a finger at that point would land on this object, or on the button that it is part of.
bool Reaches(Vec2 screenPoint, const GameObject& object);
