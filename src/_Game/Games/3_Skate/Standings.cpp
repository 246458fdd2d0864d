/*
 * Draws both horses' progress as two bars on one rail, with a face at the tip of each bar and a
 * flag at the rail's end. AddStandings lays down the bunting, the plate and the rail, and AddLane
 * gives each player a pale lane with a coloured bar over it. From then on ProgressBar reads the
 * track late in each frame and moves the bar's right anchor, which carries the face along.
 */
#include "Engine/Animation/Motions.h"
#include "Engine/Graphics/Screen.h"
#include "_Game/Games/3_Skate/HR_GameManager.h"
#include "_Game/Games/3_Skate/HR_TrackManager.h"
#include "_Game/Games/3_Skate/Scene.h"
#include "_Game/Scripts/Games/Table.h"

namespace Skate {
namespace {

// Between the left edge and the pause button.
constexpr Place kRail{.at = {-85, 0}, .size = {-350, 0}, .anchor = {{0, 0.5f}, {1, 0.5f}}};
// Lanes 22 wide whose middles are 30 apart leave a gap of 8 between them.
constexpr float kLaneOffset = 15, kLaneWidth = 22;

// Stretches its object along the rail as far as the horse has come.
class ProgressBar : public Component {
 public:
  Ref<HR_TrackManager> track;

 private:
  // The anchor runs from 0 to the progress, and the bar's own size of 22 is added to that span. At
  // the start it is a round dot; halfway along a rail of 1000 it is 522 long.
  void OnLateFrame() override {
    Place place = Object().GetPlace();
    place.anchor.max.x = track->Progress();
    Object().SetPlace(place);
  }
};

void AddLane(GameObject& rail, HR_GameManager& game, int player) {
  const float side = player == 1 ? -1 : 1;
  const Place lane{.at = {0, side * kLaneOffset}, .size = Vec2(kLaneWidth), .anchor = {{0, 0.5f}, {1, 0.5f}}};
  AddRounded(rail, lane, Palette::kSand.WithAlpha(0.5f), kLaneWidth / 2);
  auto& bar = AddRounded(rail, lane, SideColors(player).main, kLaneWidth / 2).Object();
  bar.Add<ProgressBar>().track = game.m_trackmanagers[player - 1];
  // Anchored to the bar's right end, so the face needs no code of its own to move.
  const Place tip{.at = {0, side * 22}, .size = Vec2(88), .anchor = Anchors::kRight, .rotation = SideRotation(player)};
  auto& face = Sway(AddImage(bar, FaceOf(Manager().CharacterOf(player)), tip).Object(), 6, 0.8f);
  // The face is 88 across and reaches 3 units into the other lane, so it is raised above what is
  // added after it.
  face.sortingOrder = 1;
}

}  // namespace

void AddStandings(GameObject& canvas, HR_GameManager& game) {
  for (const int player : kPlayers) {
    const Place place{.size = {Screen::kLargestSize.x, 56}, .pivot = {0.5f, 1.6f}, .rotation = SideRotation(player)};
    auto& bunting = AddImage(canvas, Art("bunting"), place);
    // Repeats the picture along the strip instead of stretching it to the full width.
    bunting.textureRect.max.x = bunting.sprite.Repeats(place.size).x;
    Bob(bunting.Object(), {6, 0}, 1.7f).sortingOrder = Depth::kProps;
  }
  AddPlate(canvas, {.size = {80, 84}, .anchor = kRail.anchor}, Palette::kCream, 20);
  auto& rail = canvas.AddChild("Standings", kRail);
  for (const int player : kPlayers) AddLane(rail, game, player);
  Sway(AddImage(rail, Art("flag"), {.at = {54, 6}, .size = {80, 0}, .anchor = Anchors::kRight}).Object(), 6, 1.4f);
}

}  // namespace Skate
