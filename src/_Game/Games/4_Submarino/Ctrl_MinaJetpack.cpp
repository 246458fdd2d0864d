/*
 * Swaps the mine's pictures for its explosion when a pilot touches it, then spends the mine and
 * hurts the pilot.
 */
#include "_Game/Games/4_Submarino/Ctrl_MinaJetpack.h"

#include "_Game/Games/4_Submarino/Tags.h"

namespace Submarino {

void Ctrl_MinaJetpack::ProcesarColision(GameObject& other) {
  if (other.tag != kPilotTag) return;
  bees->SetActive(false);
  basebees->SetActive(false);
  goExplosion->SetActive(true);
  Spend(Object());
  Hurt(other);
}

}  // namespace Submarino
