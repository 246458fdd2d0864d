/*
 * Launches balls one after another. CrearPelota adds one if the pond has room and starts
 * AwaitNextBall, which waits a random time and calls it back, so the two keep each other going.
 */
#include "_Game/Games/0_Bichos/Ctrl_CreadorPelotas.h"

#include "Engine/Core/Random.h"
#include "_Game/Games/0_Bichos/Ctrl_GameHipos.h"
#include "_Game/Games/0_Bichos/Ctrl_PelotaHipo.h"
#include "_Game/Scripts/Games/Pausing.h"

namespace Bichos {
namespace {

constexpr float kLaunchForce = 200;
constexpr float kShortestWait = 0.2f, kLongestWait = 1.5f;

}  // namespace

void Ctrl_CreadorPelotas::CrearPelota() {
  if (std::ssize(game->lPelotas) < game->maxPelotas) {
    auto& ball = *goNodoPelotas->Instantiate(Random::Pick(pfPelotas), Object().Position()).Get<Ctrl_PelotaHipo>();
    ball.body->AddForce(Normalized({dirX, 0}) * kLaunchForce);
    ball.game = game;
    game->lPelotas.push_back(ball);
  }
  // Outside the check, so that a full pond skips a ball without ending the chain.
  Start(AwaitNextBall());
}

Routine Ctrl_CreadorPelotas::AwaitNextBall() {
  co_await Seconds(Random::Float(kShortestWait, kLongestWait));
  co_await UntilUnpaused();
  CrearPelota();
}

}  // namespace Bichos
