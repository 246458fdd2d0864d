/*
 * Steers the computer's runner through the nav agent. Each frame the cap's holder decides the
 * state, the state decides the target, and the agent is then given that target and its speed.
 * Because the agent moves the runner, ShowMovement passes the resulting velocity on to the
 * runner's look.
 */
#include "_Game/Games/5_Pillapilla/IA_Corredor.h"

#include "Engine/Core/Log.h"
#include "Engine/Core/Random.h"
#include "Engine/Core/Scenes.h"
#include "Engine/Physics/Physics.h"
#include "_Game/Games/5_Pillapilla/Ctrl_CorredorTag.h"
#include "_Game/Games/5_Pillapilla/Ctrl_GameTag.h"

namespace Pillapilla {
namespace {

constexpr float kSpeedShare = 0.8f, kBootSight = 7, kArrived = 1;
constexpr int kRays = 8;
constexpr float kRayLength = 3;

}  // namespace

void IA_Corredor::OnFirstFrame() {
  // Fleeing is the one state whose target needs no controller, so RecalcularPosObj works here even
  // while ctrl_GameTag is still empty.
  estadoAct = estado::escapando;
  agente = Object().Get<NavAgent>();
  agente->SetEnabled(true);
  vMultiplicador = kSpeedShare;
  distanciaVision = kBootSight;
  RecalcularPosObj();
}

void IA_Corredor::OnFrame() {
  agente->SetEnabled(Manager().IsLive());
  if (!agente->Enabled()) return;

  ActualizarEstado();
  // The cap and the chase are aimed at afresh each frame. A flight keeps its point until the
  // runner arrives or the state changes.
  if (estadoAct == estado::buscando) goPosObj = ctrl_GameTag->goGorra->Position();
  if (estadoAct == estado::persiguiendo) goPosObj = ChaseTarget();
  if (agente->RemainingDistance() <= kArrived) RecalcularPosObj();

  agente->SetDestination(goPosObj);
  // With a base speed of 7.5 and a multiplier of 1 this gives 7.5 * 1 * 0.8 = 6.
  agente->speed = Runner().velocidadBase * Runner().fMultiplicadorVelocidad * vMultiplicador;
  ShowMovement();
}

void IA_Corredor::ActualizarEstado() {
  if (!ctrl_GameTag) ctrl_GameTag = Scenes::FindByName("Game")->Get<Ctrl_GameTag>();
  const auto holder = ctrl_GameTag->Holder();
  const estado now = !holder ? estado::buscando : holder == 1 ? estado::persiguiendo : estado::escapando;
  // A new target is picked only when the state changes; otherwise a flight would change direction
  // every frame.
  if (std::exchange(estadoAct, now) != now) RecalcularPosObj();
}

void IA_Corredor::RecalcularPosObj() {
  switch (estadoAct) {
    case estado::buscando: goPosObj = Random::Pick(ctrl_GameTag->lPuntosPosibles)->Position(); break;
    case estado::escapando: goPosObj = Random::Pick(lPuntosEscape)->Position(); break;
    case estado::persiguiendo: goPosObj = ctrl_GameTag->Runner(1).Object().Position(); break;
  }
}

// It keeps to a boot that it has turned aside for. The way round a tree may lead out of sight of the boot, and it would
// turn back and forth on that spot for ever.
Vec2 IA_Corredor::ChaseTarget() const {
  // The list is oldest first, so the first boot that qualifies wins, even if another is nearer.
  // Once the boot is off the list, the chase goes back to player 1.
  for (const auto& boot : ctrl_GameTag->lGOBotas) {
    if (Runner().DistanceTo(*boot) <= distanciaVision || boot->Position() == goPosObj) return boot->Position();
  }
  return ctrl_GameTag->Runner(1).Object().Position();
}

void IA_Corredor::ShowMovement() {
  Ctrl_CorredorTag& runner = Runner();
  const bool moving = agente->Velocity() != Vec2{};
  runner.ShowPace(moving ? runner.fMultiplicadorVelocidad : 0);
  if (moving) runner.Face(agente->Velocity());
  // Standing still turns the mud effect off and moving in mud turns it on. Moving on dry ground
  // leaves it as it is.
  if (!moving || runner.numBarrosTocando > 0) runner.goPartLodo->SetActive(moving);
}

void IA_Corredor::RayCastsParaNoChocar() {
  lCaminosBloqueados.clear();
  for (int ray = 0; ray < kRays; ++ray) {
    const Vec2 direction = Direction(360.f * ray / kRays);
    const auto hit = Physics::Raycast(Object().Position(), direction, kRayLength, MaskOf(kDefaultLayer));
    lCaminosBloqueados.push_back(hit.has_value());
    if (hit) Log::Info("contacto>> {}", hit->object->name);
  }
}

Ctrl_CorredorTag& IA_Corredor::Runner() const { return ctrl_GameTag->Runner(2); }

}  // namespace Pillapilla
