/*
 * Raises everything that stands in the park or around it. AddProp places a picture by its foot and
 * sorts it by its y, so a runner passes behind or in front of it correctly. Fence, fountain,
 * hedges, flowerbeds and the two trees inside the fence get colliders, while the woods, benches,
 * corner bushes and butterflies are only pictures.
 */
#include "Engine/Animation/Motions.h"
#include "Engine/Physics/Collider.h"
#include "_Game/Games/5_Pillapilla/Scene.h"
#include "_Game/Scripts/Tools/Effects.h"
#include "_Game/Scripts/Tools/Palette.h"

namespace Pillapilla {
namespace {

constexpr float kFenceCorner = 120;  // cut off, so that a runner slides along and is never wedged
constexpr float kTreeSpacing = 330;

// The picture stands on a point `foot` pixels above its bottom edge. It is the prop's first child.
GameObject& AddProp(GameObject& park, const std::string& name, Vec2 at, float foot) {
  auto& prop = park.AddChild(name, {.at = at});
  prop.sortingOrder = OrderAt(at.y);
  AddImage(prop, Art(name), {.pivot = {0.5f, Art(name).Repeats({0, foot}).y}});  // the foot's share of its height
  return prop;
}

// Gives the eight corners anticlockwise, around the centre. For a size of 120 by 400 and a bevel
// of 40, outer is (60, 200) and inner (20, 160), so the first corner is (60, -160). The bevel must
// stay below half the shorter side, or the edges would cross.
std::vector<Vec2> Bevelled(Vec2 size, float bevel) {
  const Vec2 outer = size / 2.f, inner = outer - bevel;
  return {{outer.x, -inner.y}, {outer.x, inner.y},   {inner.x, outer.y},   {-inner.x, outer.y},
          {-outer.x, inner.y}, {-outer.x, -inner.y}, {-inner.x, -outer.y}, {inner.x, -outer.y}};
}

void AddHedge(GameObject& park, const std::string& name, Vec2 at, Vec2 footprint) {
  // The picture's bottom edge lies 20 pixels below the footprint. A depth of 100 gives a foot of
  // 100 / 2 + 20 = 70.
  AddProp(park, name, at, footprint.y / 2 + 20).Add<PolygonCollider>(Bevelled(footprint, 40));
}

GameObject& AddTree(GameObject& park, const std::string& name, Vec2 at) {
  auto& tree = AddProp(park, name, at, 45);
  // Only the picture sways; a collider on the tree itself stays still.
  Sway(tree.Child(0), 1.3f, 4);
  return tree;
}

void AddFountain(GameObject& park) {
  auto& fountain = AddProp(park, "fountain", {}, 150);
  fountain.Add<PolygonCollider>(Bevelled({340, 240}, 85));
  Bob(Sway(AddImage(fountain, Art("duck"), {.at = {95, 0}}).Object(), 7, 1.8f), {14, 6}, 5);
  ParticlesDef spray = Effects::Drops(Palette::kRook.pale, 0);
  spray.rate = 16;
  spray.size = {14, 24};
  spray.speed = {230, 320};
  // A fan of 28 degrees to either side of straight up.
  spray.direction = {62, 118};
  spray.gravity = {0, -900};
  AddParticles(fountain, spray, {.at = {0, 165}});
}

void AddFence(GameObject& park) {
  // A closed chain is only an outline, so the runners can move about inside it. A polygon would be
  // solid.
  park.AddChild("Fence").Add<ChainCollider>(Bevelled(kPark.Size(), kFenceCorner), ChainEnds::Closed);
  const auto addRun = [&park](const std::string& name, const Place& place, float orderY) {
    Image& run = AddImage(park, Art(name), place);
    run.textureRect.max = run.sprite.Repeats(place.size);
    run.Object().sortingOrder = OrderAt(orderY);
  };
  const Vec2 across{kPark.Size().x, Art("fence").Size().y}, along{Art("fence-side").Size().x, kPark.Size().y};
  for (const float y : {kPark.min.y, kPark.max.y}) addRun("fence", {.at = {0, y + 15}, .size = across}, y);
  // Ordered by the far edge, the side fences stay behind whatever is in the park. By their own
  // centre, y = 0, they would cover runners in the upper half.
  for (const float x : {kPark.min.x, kPark.max.x}) addRun("fence-side", {.at = {x, 0}, .size = along}, kPark.max.y);
  // Two corners and their mirror images: a bush covers each corner that the collider cuts off.
  for (const Vec2 at : Mirrored({kPark.max - 15.f, kPark.min + 15.f})) AddProp(park, "bush", at, 70);
}

// Trees stand well back from the near fence, where their crowns would hide the runners.
void AddWoods(GameObject& park) {
  int planted = 0;
  const auto plant = [&](Vec2 spot) {
    // The count goes up with each tree, so every third one is a blossom and the two trees of a
    // pair can differ.
    for (const Vec2 at : Mirrored({spot})) AddTree(park, planted++ % 3 ? "tree" : "blossom", at);
  };
  for (float x = 280; x < kPark.max.x + 2 * kTreeSpacing; x += kTreeSpacing) {
    plant({x, kPark.max.y + 210 + 70 * (planted % 4)});
    // Each pass plants four trees, so the count here leaves 2 or 6 in turn, and this row
    // alternates between y = -1530 and y = -1450.
    plant({x, kPark.min.y - 470 + 20 * (planted % 8)});
  }
  // The wide step from -410 to 180 keeps the trees off the path that leaves the park at y = 0.
  for (const float y : {-1050.f, -730.f, -410.f, 180.f, 520.f, 860.f}) {
    plant({kPark.max.x + 220 + 110 * (planted % 4), y});
  }
  for (const Vec2 at : Mirrored({{450, kPark.max.y + 130}, {1100, kPark.max.y + 130}})) AddProp(park, "bench", at, 20);
}

void AddButterflies(GameObject& park) {
  for (const Vec2 at : Mirrored({{520, -150}, {1080, 700}, {980, -680}})) {
    auto& butterfly = AddImage(park, Art("butterfly"), {.at = at}).Object();
    butterfly.sortingOrder = kAirOrder;
    Bob(Pulse(butterfly, {-0.6f, 0}, 0.35f), {90, 35}, 6);
  }
}

}  // namespace

void AddScenery(GameObject& park) {
  AddFence(park);
  AddFountain(park);
  for (const Vec2 at : Mirrored({{590, 600}})) AddHedge(park, "hedge-wide", at, {440, 100});
  for (const Vec2 at : Mirrored({{660, -560}})) AddHedge(park, "hedge-long", at, {120, 400});
  // The circle covers the trunk alone, so a runner can pass behind the crown.
  for (const Vec2 at : Mirrored({{1070, 330}})) AddTree(park, "blossom", at).Add<CircleCollider>(45.f);
  for (const Vec2 at : Mirrored({{1060, -440}})) AddProp(park, "flowerbed", at, 100).Add<CircleCollider>(90.f);
  AddWoods(park);
  AddButterflies(park);
}

}  // namespace Pillapilla
