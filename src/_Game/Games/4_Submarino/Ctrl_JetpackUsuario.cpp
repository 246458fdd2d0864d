/*
 * Brings a fallen pilot back to its starting place and, for the computer, decides every so often
 * whether to thrust. A decision picks the sensor with the highest worth and compares its height
 * with where the pilot is heading, then presses or releases through the controller just as a
 * button would.
 */
#include "_Game/Games/4_Submarino/Ctrl_JetpackUsuario.h"

#include "Engine/Core/Time.h"
#include "_Game/Games/4_Submarino/Ctrl_DetectorIAJetpack.h"

namespace Submarino {
namespace {

constexpr float kFallenOutY = -1000;
// A sensor counts only above this. Twenty mines with no coin make -100, and if no sensor does
// better the old target height stays.
constexpr int kHopeless = -100;
// Local units for each world unit a second. The computer's lane is upside down, so it is taken off.
constexpr float kLookAhead = 25;

}  // namespace

void Ctrl_JetpackUsuario::AddPunto() { game->AddPunto(iJugador); }
void Ctrl_JetpackUsuario::QuitarPuntos() { game->QuitarPuntos(iJugador); }

void Ctrl_JetpackUsuario::OnFrame() {
  if (Object().LocalPosition().y < kFallenOutY) Object().SetLocalPosition(originPosition);
  if (cpu && !Manager().pauseGame && Time::Now() > ultimaActCpu + fActualizarCpu) ActualizarCpu();
}

void Ctrl_JetpackUsuario::ActualizarCpu() {
  ultimaActCpu = Time::Now();
  int best = kHopeless;
  for (const auto& sensor : lDetectoresCPU) {
    if (sensor->iPuntos <= best) continue;
    best = sensor->iPuntos;
    alturaObjCPU = sensor->Object().LocalPosition().y;
  }

  // At local height 40 and a world speed of 2, it looks at -10, so a target at 0 already calls for
  // thrust.
  const float look = Object().LocalPosition().y - kLookAhead * Object().Get<Body>()->Velocity().y;
  alturaObjCPU > look ? game->ClickImpulso(iJugador, true) : game->SoltarImpulso(iJugador, true);
}

}  // namespace Submarino
