/*
 * Starts a lane piece at kStartX and a random height, then slides it left by fVel a second while
 * play is live, and destroys it once past kEndX.
 */
#include "_Game/Games/4_Submarino/ScrollingPiece.h"

#include "Engine/Core/Random.h"
#include "Engine/Core/Time.h"
#include "_Game/Scripts/GameManager/GameManager.h"

namespace Submarino {
namespace {

constexpr float kEndX = -1800;

}

int ScrollingPiece::RandomHeight() const { return Random::Int(minY, maxY); }

void ScrollingPiece::OnFirstFrame() { Object().SetLocalPosition({kStartX, RandomHeight()}); }

void ScrollingPiece::OnFrame() {
  if (!Manager().IsLive()) return;
  Object().MoveBy({-fVel * Time::Delta(), 0});
  if (Object().LocalPosition().x < kEndX) Object().Destroy();
}

}  // namespace Submarino
