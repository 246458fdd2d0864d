// Names the pieces of a settings panel. It does nothing itself: the buttons' own binders do the work.
#pragma once

#include <vector>

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Label.h"

class Ctrl_Settings : public Component {
 public:
  std::vector<Ref<GameObject>> aSonidoOp;  // the sound options
  Ref<Label> txtVersion;
  Ref<Label> txtIdioma;  // the language
  Ref<Animator> animator;
};
