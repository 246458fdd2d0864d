// A missile: it comes from far off at the height that its warning showed, and stops where it hits.
#pragma once

#include "_Game/Games/4_Submarino/ScrollingPiece.h"
#include "_Game/Games/4_Submarino/Touchable.h"

namespace Submarino {

class Ctrl_MisilJetpack : public ScrollingPiece, public Touchable {
 public:
  int alturaY = 0;  // "height"
  Ref<GameObject> goPartExplosion;
  bool explotado = false;  // "exploded"
  Ref<GameObject> imgMisil;

  // "Randomise the height".
  void AleatorizarAltura() { alturaY = RandomHeight(); }

  void ProcesarColision(GameObject& other) override;

 private:
  void OnFirstFrame() override { Object().SetLocalPosition({2 * kStartX, alturaY}); }
  void OnFrame() override;
};

}  // namespace Submarino
