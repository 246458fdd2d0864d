// A hippo as it is seen: it paddles, blinks, bites, and takes the result of the match to heart.
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Skeleton.h"
#include "_Game/Scripts/GameManager/MatchTypes.h"

namespace Bichos {

struct HippoFigure {
  // Seconds into a bite: the mouth is wide open, it has shut, and the hippo is ready for another.
  static constexpr float kGapeTime = 0.12f, kSnapTime = 0.26f, kBiteLength = 0.66f;

  Skeleton& skeleton;  // its skins are named after the characters
  // The trigger "comer" bites. The booleans "cheer" and "sad" take effect once any bite is over.
  Animator& animator;
  Animation& bite;
  Image& eyes;
  GameObject& saddle;

  // "open", "shut", "happy", "sad" or "yuck", until its animation next changes them.
  void ShowEyes(const std::string& look) const { skeleton.Show(eyes, "eyes-" + look); }
};

// It lies with its tail at the place and its snout 600 pixels above.
HippoFigure AddHippoFigure(GameObject& parent, Character character, const Place& place);

}  // namespace Bichos
