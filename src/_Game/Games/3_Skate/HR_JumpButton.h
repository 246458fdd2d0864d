// Makes a player's horse leap.
#pragma once

#include "_Game/Games/3_Skate/RaceButton.h"

namespace Skate {

class HR_JumpButton : public RaceButton {
 public:
  void PressButton() { HR_GameManager::Instance()->PressJumpButton(m_playerIndex); }
  void Enable(bool enabled) { SetLive(enabled); }
};

}  // namespace Skate
