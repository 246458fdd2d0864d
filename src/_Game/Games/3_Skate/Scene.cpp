/*
 * Puts the race together: first the controller, which the other builders take, then for each
 * player a half of the table with its ranch, track, controls and hidden prize. The standings and
 * the pause marker go on the shared canvas last. A track is built at a fixed height and then
 * scaled down.
 */
#include "_Game/Games/3_Skate/Scene.h"

#include "Engine/Animation/Motions.h"
#include "_Game/Games/3_Skate/HR_GameManager.h"
#include "_Game/Games/3_Skate/HR_TrackManager.h"
#include "_Game/Games/3_Skate/Pony.h"
#include "_Game/Games/3_Skate/ScrollSmoother.h"
#include "_Game/Scripts/Games/Table.h"
#include "_Game/Scripts/Tools/Effects.h"

namespace Skate {
namespace {

// The same on every screen, and so is the race. Drawn smaller than its units, a track shows a child more of what is
// coming; drawn smaller than this, its three parts would no longer span the widest screen.
constexpr float kTrackHeight = 864, kTrackScale = 0.75f;

void AddTrack(GameObject& half, HR_GameManager& game, int player) {
  // A track drawn at 0.75 has to be 1/0.75 of the half's width to fill it. The reach is about
  // 0.667, so the anchors lie at about -0.167 and 1.167, which is 1.333 widths apart, and 1.333
  // times 0.75 is 1.
  constexpr float kReach = 0.5f / kTrackScale;
  auto& object = half.AddChild("Track", {.at = {0, kHalfGround - kTrackGround * kTrackScale},
                                         .size = {0, kTrackHeight},
                                         .anchor = {{0.5f - kReach, 0.5f}, {0.5f + kReach, 0.5f}},
                                         .scale = Vec2(kTrackScale)});
  auto& ring = object.AddChild("Ring");
  auto& smoother = ring.Add<ScrollSmoother>();
  auto& track = object.Add<HR_TrackManager>();
  smoother.rate = [&track] { return track.ScrollRate(); };
  game.m_trackmanagers[player - 1] = track;

  // The horse comes before the parts, as they are given its pony's onStumble.
  AddHorse(track, game, player);
  for (auto& part : track.m_trackParts) part = AddTrackPart(ring, track, track.m_playerRT->Get<Pony>()->onStumble);
}

void AddVictory(GameObject& half, HR_GameManager& game, int player) {
  auto& victory = half.AddChild("Victory", {.at = {270, 170}});
  victory.SetActive(false);
  auto& prize = PopIn(victory.AddChild("Prize"));
  Spin(AddImage(prize, "fx/rays", {.size = Vec2(560)}).Object(), 40);
  Sway(AddImage(prize, "ui/trophy", {.size = {260, 0}}).Object(), 7, 1.2f);
  AddParticles(victory, Effects::ConfettiBurst(), {.at = {-200, -120}});
  AddParticles(victory, Effects::Stars(14));
  (player == 1 ? game.victoryBot : game.victoryTop) = victory;
}

}  // namespace

void BuildScene(GameObject& root) {
  auto& game = root.AddChild("Game").Add<HR_GameManager>();
  auto& canvas = AddTable(root);
  for (const int player : kPlayers) {
    auto& half = AddPlayerHalf(canvas, player);
    AddRanch(half, game, player);
    AddTrack(half, game, player);
    AddControls(half, game, player);
    AddVictory(half, game, player);
  }
  AddStandings(canvas, game);
  AddPauseMarker(canvas);
}

}  // namespace Skate
