/*
 * Lays the flat part of the park: tiled lawn and paths, the plaza and picnic pictures, mud that
 * slows runners, and flowers that sway. AddGround puts all of it under one object with the lowest
 * sorting order, and the mud patches are the only pieces that physics can notice.
 */
#include "Engine/Animation/Motions.h"
#include "Engine/Physics/Collider.h"
#include "_Game/Games/5_Pillapilla/Scene.h"
#include "_Game/Games/5_Pillapilla/Tags.h"

namespace Pillapilla {
namespace {

// Reaches past what the largest screen shows from a corner of the park.
constexpr Vec2 kLawnSize{4608, 3584};

void AddTiled(GameObject& ground, const std::string& name, const Place& place) {
  Image& image = AddImage(ground, Art(name), place);
  // The texture is repeated to fill the area instead of being stretched: a picture 512 wide would
  // repeat 9 times across 4608.
  image.textureRect.max = image.sprite.Repeats(place.size);
}

// The patch is smaller than its picture by about a runner's radius, so that only feet that are in it are slowed.
void AddMud(GameObject& ground, Vec2 at) {
  auto& mud = AddImage(ground, Art("mud"), {.at = at}).Object();
  mud.tag = kMudTag;
  mud.layer = kItemLayer;
  // A flattened hexagon, 250 by 120 pixels. As a trigger it reports contact without stopping the
  // runner.
  mud.Add<PolygonCollider>(std::vector<Vec2>{{-125, 0}, {-75, -60}, {75, -60}, {125, 0}, {75, 60}, {-75, 60}},
                           ColliderDef{.trigger = true});
  for (const Vec2 spot : {Vec2{-60, 20}, {70, -15}}) {
    Pulse(AddImage(mud, Art("mud-bubble"), {.at = spot}).Object(), Vec2(-0.7f), 1.7f);
  }
}

void AddFlowers(GameObject& ground, const std::string& name, std::initializer_list<Vec2> spots) {
  for (const Vec2 at : Mirrored(spots)) {
    // The pivot sits a tenth of the way up, so the flowers swing about their stems.
    Sway(AddImage(ground, Art(name), {.at = at, .pivot = {0.5f, 0.1f}}).Object(), 6, 2.4f);
  }
}

}  // namespace

void AddGround(GameObject& park) {
  auto& ground = park.AddChild("Ground");
  ground.sortingOrder = kGroundOrder;
  AddTiled(ground, "lawn", {.size = kLawnSize});
  const float pathWidth = Art("path").Size().y;
  AddTiled(ground, "path", {.size = {kLawnSize.x, pathWidth}});
  // The length is given as the width and then turned by 90 degrees, so this path runs from top to
  // bottom.
  AddTiled(ground, "path", {.size = {kLawnSize.y, pathWidth}, .rotation = 90});
  AddImage(ground, Art("plaza"));
  AddImage(ground, Art("picnic"), {.at = {-930, 880}});
  AddImage(ground, Art("hopscotch"), {.at = {0, -890}});
  AddImage(ground, Art("picnic"), {.at = {930, -920}, .scale = {-1, 1}});
  // Four patches: only the first point has a mirror image, as the other two lie on the centre
  // line.
  for (const Vec2 at : Mirrored({{820, 0}, {0, 700}, {0, -560}})) AddMud(ground, at);
  AddFlowers(ground, "daisies", {{460, -240}, {1270, 600}, {760, -960}, {230, 480}, {260, -720}});
  AddFlowers(ground, "tulips", {{740, 300}, {1290, -230}, {220, 990}, {850, -720}});
}

}  // namespace Pillapilla
