// A pack of coins: it carries its children down the lane, and goes soon after the match ends.
#pragma once

#include "Engine/Graphics/Sprite.h"
#include "_Game/Games/4_Submarino/ScrollingPiece.h"

namespace Submarino {

class Ctrl_PackMonedasJetpack : public ScrollingPiece {
 public:
  void SetSprites(const Sprite& sprite);

 private:
  void OnFrame() override;
};

}  // namespace Submarino
