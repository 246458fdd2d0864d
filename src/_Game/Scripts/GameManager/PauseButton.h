// The button that opens the pause window during a match.
#pragma once

#include "Engine/Core/GameObject.h"
#include "_Game/Scripts/GameManager/Ctrl_Pausa.h"

class PauseButton : public Component {
 public:
  Ref<Ctrl_Pausa> vPausa;

  void ClickPausa() {
    vPausa->Object().SetActive(true);
    vPausa->ClickPausa(true);
  }
};
