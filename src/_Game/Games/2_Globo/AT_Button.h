// A player's pump button: a finger landing on it is a tap at that point, once play has begun.
#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/UI/Button.h"
#include "_Game/Games/2_Globo/AT_GameManager.h"

namespace Globo {

class AT_Button : public Component {
 public:
  int m_playerIndex = 1;

  void OnPointerDown(const Touch& touch) {
    const Vec2 point = Camera::Main()->ScreenToWorld(touch.position);
    AT_GameManager& game = *AT_GameManager::Instance();
    if (!Manager().iniciado || (m_playerIndex == 2 && game.isIAPlaying)) return;
    game.PressButton(m_playerIndex, point);
  }
};

}  // namespace Globo
