/*
 * Dresses a map with its ground, its upright props and its flat litter. Props and litter are
 * scattered by dice along both sides of the road, and each try is kept only if Claim finds room
 * for it. Props are settled first and their spots handed to the litter, which therefore keeps
 * clear of them. The litter object is still created before the props.
 */
#include "Engine/Animation/Motions.h"
#include "Engine/Core/Random.h"
#include "Engine/Graphics/Screen.h"
#include "_Game/Games/6_Chapas/Scene.h"
#include "_Game/Games/6_Chapas/Stamps.h"

namespace Chapas {
namespace {

// A cap may slide well off the road, and its view goes with it.
constexpr float kGroundMargin = Screen::kLargestSize.x + 600;
// Along the road, from one try at placing something to the next.
constexpr float kPropStride = 25, kLitterStride = 35;
// The verge is 180 + 35 = 215 pixels from the centre line; the belts are how much further out
// things may land.
constexpr float kVerge = kRoadHalfWidth + 35, kPropBelt = 520, kLitterBelt = 650;
constexpr float kElbowRoom = 25, kLitterRadius = 40;

// A spot without a prop only reserves room. The pointer leads into the MapDef, which must outlive
// the spot.
struct Spot {
  Vec2 at;
  float radius;
  const Prop* prop = nullptr;
};

// Takes the spot if it is clear of the road and of those that are taken.
bool Claim(const Spot& spot, const CentreLine& line, std::vector<Spot>& taken) {
  const auto crowds = [&](const Spot& other) {
    return glm::distance(other.at, spot.at) < other.radius + spot.radius + kElbowRoom;
  };
  // Two pieces of litter need 40 + 40 + 25 = 105 pixels between their centres, and each must be
  // 215 + 40 = 255 from the line. The check covers the whole line, as a spot beside one stretch
  // may lie on another after a bend.
  if (std::ranges::any_of(taken, crowds) || line.DistanceTo(spot.at) < kVerge + spot.radius) return false;
  taken.push_back(spot);
  return true;
}

// The dice are its own, so that a map always looks the same.
std::vector<Spot> FindSpots(const MapDef& def, const CentreLine& line) {
  Dice dice;
  std::vector<Spot> spots;
  // Bumpers claim their room before anything else, with no prop, so AddProps passes over them.
  for (const Bumper& bumper : def.bumpers) spots.push_back({line.At(bumper.along, bumper.right).at, kLitterRadius});
  float side = 1;
  for (float along = 0; along < line.Length(); along += kPropStride, side = -side) {
    // The choice follows the number of spots taken, so a prop that finds no room is tried again at
    // the next step. The list of props must not be empty.
    const Prop& prop = def.props[spots.size() % def.props.size()];
    const Vec2 size = Art(prop.art).Size();
    const float radius = std::max(size.x, size.y) / 2;
    // Squaring the roll crowds props towards the road: a roll of 0.5 gives 0.25 * 520 = 130 pixels
    // of extra distance, not 260.
    const Vec2 at = line.At(along, side * (kVerge + radius + kPropBelt * std::pow(dice.Float(0, 1), 2.f))).at;
    Claim({at, radius, &prop}, line, spots);
  }
  return spots;
}

void AddProp(GameObject& map, const Prop& prop, Vec2 at) {
  constexpr Vec2 kFoot{0.5f, 0.1f};
  const Sprite sprite = Art(prop.art);
  // The pivot is near the foot, so that swaying turns the picture about its base. The offset makes
  // up for it and keeps the picture centred on its spot: one 200 pixels tall is placed 80 lower.
  auto& object = AddImage(map, sprite, {.at = at + sprite.Size() * (kFoot - 0.5f), .pivot = kFoot}).Object();
  switch (prop.motion) {
    case Prop::Motion::Still: break;
    case Prop::Motion::Sways: Sway(object, 2.5f, 3); break;
    case Prop::Motion::Floats: Bob(Sway(object, 4, 3.4f), {0, 8}, 2.3f); break;
    case Prop::Motion::Wanders: Bob(Sway(object, 4, 0.6f), {36, 0}, 4); break;
  }
}

// The list of taken spots is a copy: litter adds to it here, and the caller's list still holds
// only bumpers and props.
void AddLitter(GameObject& map, const MapDef& def, const CentreLine& line, std::vector<Spot> taken) {
  Dice dice;
  auto& stamps = map.AddChild("Litter").Add<Stamps>();
  float side = 1;
  for (float along = 0; along < line.Length(); along += kLitterStride, side = -side) {
    const Vec2 at = line.At(along, side * (kVerge + dice.Float(20, kLitterBelt))).at;
    if (!Claim({at, kLitterRadius}, line, taken)) continue;
    stamps.Add(Art(dice.Pick(def.litter)), {.at = at, .rotation = dice.Float(-25, 25)});
  }
}

}  // namespace

void AddGround(GameObject& map, const MapDef& def, const CentreLine& line) {
  const Rect bounds = line.Bounds();
  const Vec2 size = bounds.Size() + 2 * kGroundMargin;
  auto& ground = AddImage(map, Art(def.name + "-ground"), {.at = bounds.Center(), .size = size});
  // The tile is repeated over the area instead of being stretched to it.
  ground.textureRect.max = ground.sprite.Repeats(size);
  if (def.tide != Vec2{}) Bob(ground.Object(), def.tide, 5);
}

void AddProps(GameObject& map, const MapDef& def, const CentreLine& line) {
  const std::vector<Spot> spots = FindSpots(def, line);
  AddLitter(map, def, line, spots);
  for (const Spot& spot : spots) {
    if (spot.prop) AddProp(map, *spot.prop, spot.at);
  }
}

}  // namespace Chapas
