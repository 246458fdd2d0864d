// What the run and jump buttons share: each belongs to a player, and fades while it does not answer.
#pragma once

#include "Engine/UI/CanvasGroup.h"
#include "_Game/Games/3_Skate/HR_GameManager.h"

namespace Skate {

class RaceButton : public Component {
 public:
  int m_playerIndex = 1;
  Ref<CanvasGroup> m_cg;

 protected:
  void SetLive(bool live) {
    m_cg->interactable = live;
    m_cg->SetAlpha(live ? 1 : kFadedAlpha);
  }

 private:
  static constexpr float kFadedAlpha = 0.2f;
};

}  // namespace Skate
