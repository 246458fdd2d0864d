// One of the computer pilot's sensors: it knows what the pieces within it are worth.
#pragma once

#include "Engine/Physics/ContactListener.h"
#include "_Game/Games/4_Submarino/Ctrl_GameJetpack.h"
#include "_Game/Games/4_Submarino/Tags.h"

namespace Submarino {

class Ctrl_DetectorIAJetpack : public Component, public ContactListener {
 public:
  int iPuntos = 0;

  static int WorthOf(const GameObject& piece) {
    if (piece.tag == kCoinTag) return 1;
    return piece.tag == kMineTag || piece.tag == kMissileTag ? -kHitPenalty : 0;
  }

 private:
  void OnTriggerEnter(GameObject& other) override { iPuntos += WorthOf(other); }
  void OnTriggerExit(GameObject& other) override { iPuntos -= WorthOf(other); }
};

}  // namespace Submarino
