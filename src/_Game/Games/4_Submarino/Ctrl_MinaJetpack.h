// A mine: it drifts down the lane and blows up on the pilot who touches it.
#pragma once

#include "_Game/Games/4_Submarino/ScrollingPiece.h"
#include "_Game/Games/4_Submarino/Touchable.h"

namespace Submarino {

class Ctrl_MinaJetpack : public ScrollingPiece, public Touchable {
 public:
  Ref<GameObject> goExplosion;
  Ref<GameObject> bees, basebees;  // its pictures: the ball, and what hangs from it

  void ProcesarColision(GameObject& other) override;
};

}  // namespace Submarino
