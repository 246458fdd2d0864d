/*
 * Gives the pilot a point for a coin, with its sparkle, sound and "collect" animation.
 */
#include "_Game/Games/4_Submarino/Ctrl_MonedaJetpack.h"

#include "_Game/Games/4_Submarino/Ctrl_JetpackUsuario.h"
#include "_Game/Games/4_Submarino/Tags.h"
#include "_Game/Scripts/GameManager/GameManager.h"

namespace Submarino {

void Ctrl_MonedaJetpack::ProcesarColision(GameObject& other) {
  // A mine is no pilot, so the next line returns and no point is given.
  if (other.tag == kMineTag) Object().Destroy();
  if (other.tag != kPilotTag) return;
  goModelo->SetActive(false);
  goParticulas->SetActive(true);
  animator->SetTrigger("collect");
  Spend(Object());
  other.Get<Ctrl_JetpackUsuario>()->AddPunto();
  PlayClip(Manager().collectAudio);
}

}  // namespace Submarino
