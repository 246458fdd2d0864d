// The part of the controller that sends pieces down the lanes.
#include "Engine/Core/Random.h"
#include "_Game/Games/4_Submarino/Ctrl_GameJetpack.h"
#include "_Game/Games/4_Submarino/Ctrl_MinaJetpack.h"
#include "_Game/Games/4_Submarino/Ctrl_MisilJetpack.h"
#include "_Game/Games/4_Submarino/Ctrl_PackMonedasJetpack.h"
#include "_Game/Scripts/Games/Pausing.h"

namespace Submarino {
namespace {

constexpr float kMissileSpeedFactor = 2;
constexpr float kWarningSeconds = 2, kSecondsToLaunchSound = 1;

// Random::Int leaves out its upper bound, so this is 3 or 4 whole seconds.
float SecondsBetweenMines() { return Random::Int(3, 5); }
float SecondsBetweenPacks() { return Random::Float(1.5f, 2); }
float SecondsToFirstMissile() { return Random::Int(3, 5); }
float SecondsBetweenMissiles() { return Random::Int(6, 9); }

// Creates first and waits afterwards, with a new interval drawn each round. The end of the game is
// looked at only at the top of a round, so a loop first sits out its current wait.
Routine Repeat(Ctrl_GameJetpack* game, void (Ctrl_GameJetpack::*create)(), float (*interval)()) {
  while (!Manager().gameEnd) {
    co_await UntilUnpaused();
    (game->*create)();
    co_await Seconds(interval());
  }
}

template <class Piece>
Piece& Launch(const Template& recipe, GameObject& lane, float speed) {
  Piece& piece = *lane.Instantiate(recipe).Get<Piece>();
  piece.fVel = speed;
  return piece;
}

// Reads alturaY on the spot, so the missile's height has to be drawn before this, as CrearMisiles
// does. The copy keeps its own x.
void Warn(const LaneTemplate& aviso, Ctrl_MisilJetpack& missile) {
  GameObject& warning = aviso.Copy();
  warning.SetLocalPosition({warning.LocalPosition().x, missile.alturaY});
  warning.Destroy(kWarningSeconds);
}

}  // namespace

Routine Ctrl_GameJetpack::LoopCrearMinas() { return Repeat(this, &Ctrl_GameJetpack::CrearMinas, SecondsBetweenMines); }

Routine Ctrl_GameJetpack::LoopCrearMonedas() {
  return Repeat(this, &Ctrl_GameJetpack::CrearMonedas, SecondsBetweenPacks);
}

Routine Ctrl_GameJetpack::LoopCrearMisiles() {
  // Repeat creates before it waits, so without this pause the first missiles would come as soon as
  // the loop starts.
  co_await Seconds(SecondsToFirstMissile());
  co_await Repeat(this, &Ctrl_GameJetpack::CrearMisiles, SecondsBetweenMissiles);
}

void Ctrl_GameJetpack::CrearMinas() {
  Launch<Ctrl_MinaJetpack>(pfMinaP1.recipe, *pfMinaP1.parent, fVelocidad);
  GameObject& turned = Launch<Ctrl_MinaJetpack>(pfMinaP2.recipe, *pfMinaP2.parent, fVelocidad).Object();
  // Added to the turn that the recipe already has, not put in its place.
  turned.SetLocalRotation(turned.LocalRotation() + 180);
}

void Ctrl_GameJetpack::CrearMonedas() {
  // Each lane draws its own pack, so the two may differ. Packs and missiles share the mines'
  // parent.
  Launch<Ctrl_PackMonedasJetpack>(Random::Pick(pfPackMonedas), *pfMinaP1.parent, fVelocidad).SetSprites(spriteMonedaP1);
  Launch<Ctrl_PackMonedasJetpack>(Random::Pick(pfPackMonedas), *pfMinaP2.parent, fVelocidad).SetSprites(spriteMonedaP2);
}

void Ctrl_GameJetpack::CrearMisiles() {
  // With the current at 270, a missile does 540.
  auto& first = Launch<Ctrl_MisilJetpack>(pfMisil, *pfMinaP1.parent, kMissileSpeedFactor * fVelocidad);
  first.AleatorizarAltura();
  auto& second = Launch<Ctrl_MisilJetpack>(pfMisil, *pfMinaP2.parent, kMissileSpeedFactor * fVelocidad);
  second.AleatorizarAltura();
  Warn(pfAvisoP1, first);
  Warn(pfAvisoP2, second);
  // One sound serves both missiles, halfway through their two-second warnings.
  Start(EsperarSonidoCohete());
}

Routine Ctrl_GameJetpack::EsperarSonidoCohete() {
  co_await Seconds(kSecondsToLaunchSound);
  PlayClip(Manager().obstacleAudio);
}

}  // namespace Submarino
