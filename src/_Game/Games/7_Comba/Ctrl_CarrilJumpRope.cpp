/*
 * Spawns pieces at the top of a lane and settles presses on its button, passing hits to the pieces
 * and misses to the controller.
 */
#include "_Game/Games/7_Comba/Ctrl_CarrilJumpRope.h"

#include "_Game/Games/7_Comba/Ctrl_SaltoJumpRope.h"
#include "_Game/Games/7_Comba/Ctrl_gameJumpRope.h"

namespace Comba {

void Ctrl_CarrilJumpRope::CrearSalto() {
  auto& piece = *Object().Instantiate(pfSalto, goPosInicio->Position()).Get<Ctrl_SaltoJumpRope>();
  // The speed is fixed at creation, so a later rise in pace does not touch pieces already on their
  // way.
  piece.fVelocidad = ctrl_gameJumpRope->velMov * ctrl_gameJumpRope->fAceleracion;
  piece.carril = this;
  lSaltos.push_back(piece);
}

bool Ctrl_CarrilJumpRope::Click() {
  bool hit = false;
  // A copy, since a piece that is hit leaves the list.
  for (const auto& piece : std::vector(lSaltos)) {
    if (!piece->tocandoBoton) continue;
    piece->Acertado();
    hit = true;
  }
  if (!hit) ctrl_gameJumpRope->FalloJugador(iJugador, iCalle);
  PlayClip(hit ? Manager().jumpAudio : Manager().failAudio);
  return hit;
}

}  // namespace Comba
