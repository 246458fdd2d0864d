// Small ready-made animations, so that nothing has to stand dead still. Each adds an animator and returns the object.
//
// Motions of different properties may share an object. The endless ones start at a random point of their cycle.
#pragma once

#include "Engine/Core/GameObject.h"

GameObject& Bob(GameObject& object, Vec2 reach, float period);
GameObject& Sway(GameObject& object, float degrees, float period);
GameObject& Pulse(GameObject& object, Vec2 growth, float period);
GameObject& Twinkle(GameObject& object, float dimmest, float period);
GameObject& Spin(GameObject& object, float degreesPerSecond);

// Travels from one offset to the other, and begins again.
GameObject& Drift(GameObject& object, Vec2 from, Vec2 to, float period);

// Grows from nothing with a little overshoot, each time it is activated.
GameObject& PopIn(GameObject& object, float delay = 0);
