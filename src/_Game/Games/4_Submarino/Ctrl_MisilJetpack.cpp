/*
 * Turns a missile into its explosion when it touches a pilot.
 */
#include "_Game/Games/4_Submarino/Ctrl_MisilJetpack.h"

#include "_Game/Games/4_Submarino/Tags.h"

namespace Submarino {

void Ctrl_MisilJetpack::OnFrame() {
  // Skipping the base's frame keeps the explosion where the hit was.
  if (!explotado) ScrollingPiece::OnFrame();
}

void Ctrl_MisilJetpack::ProcesarColision(GameObject& other) {
  if (other.tag != kPilotTag) return;
  explotado = true;
  imgMisil->SetActive(false);
  goPartExplosion->SetActive(true);
  Spend(Object());
  Hurt(other);
}

}  // namespace Submarino
