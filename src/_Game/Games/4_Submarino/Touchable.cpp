/*
 * Retires a touched piece and passes a hit on to the pilot and its player's animator.
 */
#include "_Game/Games/4_Submarino/Touchable.h"

#include "Engine/Physics/Collider.h"
#include "_Game/Games/4_Submarino/Ctrl_GameJetpack.h"
#include "_Game/Games/4_Submarino/Ctrl_JetpackUsuario.h"

namespace Submarino {
namespace {

constexpr float kEffectSeconds = 2;

}

void Touchable::Spend(GameObject& piece) {
  piece.Destroy(kEffectSeconds);
  // Destruction is two seconds off, so the collider goes now, or the piece could be touched again
  // meanwhile.
  piece.Get<Collider>()->SetEnabled(false);
}

void Touchable::Hurt(GameObject& pilot) {
  auto& usuario = *pilot.Get<Ctrl_JetpackUsuario>();
  usuario.QuitarPuntos();
  const Ctrl_GameJetpack& game = *Ctrl_GameJetpack::Instance();
  (usuario.iJugador == 1 ? game.animator1 : game.animator2)->SetTrigger("hit");
}

}  // namespace Submarino
