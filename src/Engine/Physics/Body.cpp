/*
 * Enters a body in the run's simulation for as long as it is enabled.
 */
#include "Engine/Physics/Body.h"

#include "Engine/Core/PerRun.h"
#include "Engine/Physics/Simulation.h"

using Engine::Simulation;

void Body::OnEnable() { PerRun<Simulation>().Add(*this); }
void Body::OnDisable() { PerRun<Simulation>().Remove(*this); }
