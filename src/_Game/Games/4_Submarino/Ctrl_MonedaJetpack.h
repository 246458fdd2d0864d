// A coin: a point for the pilot who touches it.
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Image.h"
#include "_Game/Games/4_Submarino/Touchable.h"

namespace Submarino {

class Ctrl_MonedaJetpack : public Component, public Touchable {
 public:
  Ref<GameObject> goParticulas;
  Ref<GameObject> goModelo;  // its picture
  Ref<Animator> animator;    // "collect"

  void SetSprite(const Sprite& sprite) { goModelo->Get<Image>()->sprite = sprite; }

  // A coin that lies on a mine vanishes, so that none lures a pilot into one.
  void ProcesarColision(GameObject& other) override;
};

}  // namespace Submarino
