// Urges a player's horse on.
#pragma once

#include "_Game/Games/3_Skate/RaceButton.h"

namespace Skate {

class HR_RunButton : public RaceButton {
 public:
  bool m_isInteractable = false;  // the computer rider obeys it too

  void PressButton() { HR_GameManager::Instance()->PressRunButton(m_playerIndex); }
  void Enable(bool enabled) {
    m_isInteractable = enabled;
    SetLive(enabled);
  }

 private:
  void OnFirstFrame() override { m_isInteractable = m_cg->interactable; }
};

}  // namespace Skate
