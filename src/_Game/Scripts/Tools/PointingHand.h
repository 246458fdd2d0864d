// The hand with which a tutorial shows a gesture.
#pragma once

#include "Engine/Animation/Animation.h"

// An object at the fingertip.
GameObject& AddPointingHand(GameObject& parent, Vec2 fingertip, float rotation = 25);

struct Press {
  float time;
  float hold = 0.12f;
};

// Adds the tracks of a hand pressing at those times, which leave 0.2 s between a lift and the next press. A button's
// `face`, if given, sinks with it. To show a drag, Move the hand in the same animation.
void AnimatePresses(Animation& animation, GameObject& hand, const std::vector<Press>& presses,
                    GameObject* face = nullptr);
