/*
 * Dresses a pack's coins in one sprite, and clears the pack away once play is over.
 */
#include "_Game/Games/4_Submarino/Ctrl_PackMonedasJetpack.h"

#include "_Game/Games/4_Submarino/Ctrl_MonedaJetpack.h"
#include "_Game/Scripts/GameManager/GameManager.h"

namespace Submarino {
namespace {

constexpr float kSecondsAfterPlay = 1.6f;

}

void Ctrl_PackMonedasJetpack::SetSprites(const Sprite& sprite) {
  for (const auto& child : Object().Children()) {
    if (auto* coin = child->Get<Ctrl_MonedaJetpack>()) coin->SetSprite(sprite);
  }
}

void Ctrl_PackMonedasJetpack::OnFrame() {
  ScrollingPiece::OnFrame();
  if (Manager().pauseGame || Manager().iniciado) return;
  Object().Destroy(kSecondsAfterPlay);
  // Disabling it stops the scroll and keeps the next frames from asking for the destruction again.
  SetEnabled(false);
}

}  // namespace Submarino
