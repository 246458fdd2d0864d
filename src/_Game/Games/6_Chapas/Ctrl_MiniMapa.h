// The strip on which an icon shows how far each player has come.
#pragma once

#include "Engine/Core/GameObject.h"
#include "_Game/Scripts/GameManager/MatchTypes.h"

namespace Chapas {

class Ctrl_MiniMapa : public Component {
 public:
  Ref<GameObject> goInicio, goFIn;       // mark its start and its end
  std::vector<Ref<GameObject>> lChapas;  // player 1's icon and player 2's

  // 0 is the start and 1 the end.
  void SetPosRel(int iJugador, float posRel) {
    GameObject& icon = *lChapas[iJugador - 1];
    icon.SetLocalPosition(
        {std::lerp(goInicio->LocalPosition().x, goFIn->LocalPosition().x, posRel), icon.LocalPosition().y});
  }

 private:
  void OnFirstFrame() override {
    for (const int player : kPlayers) SetPosRel(player, 0);
  }
};

}  // namespace Chapas
