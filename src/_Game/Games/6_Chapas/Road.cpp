/*
 * Turns a map's centre line into a road: the striped surface with its marks, the trigger areas
 * that tell road from ground, the finish gate, the bumpers and the checkpoints. Everything is
 * placed by its distance along the line and its offset to the right, so a change to the legs moves
 * it all together. AddRoad fills the map object, while AddCheckpoints fills a holder of its own
 * and returns the gates in order.
 */
#include "Engine/Animation/Motions.h"
#include "Engine/Graphics/Ribbon.h"
#include "Engine/Physics/Collider.h"
#include "_Game/Games/6_Chapas/Ctrl_Chapa.h"
#include "_Game/Games/6_Chapas/Scene.h"
#include "_Game/Games/6_Chapas/Stamps.h"

namespace Chapas {
namespace {

// Along the road, from one to the next.
constexpr float kSliceStride = 30, kTriggerStride = 150, kChevronStride = 330;
// Sparse, so that the computer often aims short of its reach and a child can keep up.
constexpr float kCheckpointStride = 280;
constexpr int kSlicesPerStripe = 2;
// 200 + 100 = 300 pixels along the line, just ahead of the caps.
constexpr float kStartLine = kStartAlong + 100;
constexpr float kBumperRadius = 52;
constexpr ColliderDef kTrigger{.trigger = true};

float FinishAlong(const CentreLine& line) { return line.Length() - kRunOut; }

// The road itself: a band along its line, in stripes of its two slices, which are its cross-sections.
class Surface : public Visual {
 public:
  Surface(const MapDef& def, const CentreLine& line) : slices_{Art(def.name + "-road#a"), Art(def.name + "-road#b")} {
    std::vector<Vec2> points;
    // Points come every 30 pixels and stop at the last whole stride: a line of 1000 ends its band
    // at 990.
    for (int i = 0; i * kSliceStride <= line.Length(); ++i) points.push_back(line.At(i * kSliceStride).at);
    for (std::size_t kind = 0; kind < slices_.size(); ++kind) {
      // Each slice gets a mesh of its own, since a mesh is drawn with one sprite. Segments 0 and 1
      // go to slice a, 2 and 3 to slice b, 4 and 5 to a again; a segment that belongs to the other
      // slice returns nullopt and is left out.
      meshes_[kind] = Ribbon(points, slices_[kind].Size().x, [kind](std::size_t segment) {
        return segment / kSlicesPerStripe % 2 == kind ? std::optional(kWhite) : std::nullopt;
      });
    }
  }

  void Draw(Painter& painter) const override {
    for (std::size_t kind = 0; kind < slices_.size(); ++kind) painter.DrawMesh(slices_[kind], 1, meshes_[kind]);
  }

  void ListArt(const ArtRequest& request) const override {
    for (const Sprite& slice : slices_) request(slice, 1);
  }

 private:
  std::array<Sprite, 2> slices_;
  std::array<std::vector<MeshVertex>, 2> meshes_;
};

void AddSurface(GameObject& road, const MapDef& def, const CentreLine& line) {
  road.AddChild("Surface").Add<Surface>(def, line);
  auto& stamps = road.AddChild("Marks").Add<Stamps>();
  for (const float end : {0.f, line.Length()}) stamps.Add(Art("log"), line.At(end));
  // Chevrons start at 300 + 165 = 465. On a line of 2000 they stand at 465, 795, 1125 and 1455, as
  // the next would pass the limit of 1650 - 120 = 1530.
  for (float along = kStartLine + kChevronStride / 2; along < FinishAlong(line) - 120; along += kChevronStride) {
    stamps.Add(Art("chevron"), line.At(along));
  }
  stamps.Add(Art("start-line"), line.At(kStartLine));
  stamps.Add(Art("finish-line"), line.At(FinishAlong(line)));
}

void AddAreas(GameObject& road, const CentreLine& line) {
  road.tag = kRoadTag;
  for (float from = 0; from < line.Length(); from += kTriggerStride) {
    const float to = from + kTriggerStride;
    // The corners go round the outline, and neighbouring areas share an edge, so there is no gap
    // between them. The last area may reach past the line: with a length of 1000 it runs from 900
    // to 1050.
    road.Add<PolygonCollider>(std::vector{line.At(from, -kRoadHalfWidth).at, line.At(from, kRoadHalfWidth).at,
                                          line.At(to, kRoadHalfWidth).at, line.At(to, -kRoadHalfWidth).at},
                              kTrigger);
  }
}

// The tag doubles as the object's name. The place brings the line's rotation with it, which lays
// the box across the road.
GameObject& AddGate(GameObject& parent, const char* tag, const Place& place) {
  auto& gate = parent.AddChild(tag, place);
  gate.tag = tag;
  gate.Add<BoxCollider>(Vec2{2 * kRoadHalfWidth, 20}, kTrigger);
  return gate;
}

void AddFinish(GameObject& map, const CentreLine& line) {
  auto& finish = AddGate(map, kFinishTag, line.At(FinishAlong(line)));
  for (const float side : {-1.f, 1.f}) {
    // A scale of -1 mirrors the left flag, so the pair is symmetrical about the road.
    const Place place{.at = {side * (kRoadHalfWidth + 22), -30}, .pivot = {0.12f, 0.05f}, .scale = {side, 1}};
    Sway(AddImage(finish, Art("flag"), place).Object(), 5, 1.4f);
  }
}

void AddBumper(GameObject& map, const Bumper& bumper, const CentreLine& line) {
  // Only the position is taken from the line, so the picture stays upright however the road turns
  // there.
  auto& object = map.AddChild("Bumper", {.at = line.At(bumper.along, bumper.right).at});
  object.Add<CircleCollider>(kBumperRadius, ColliderDef{.bounciness = 0.8f});
  Sway(AddImage(object, Art(bumper.art)).Object(), 5, 2.2f);
}

}  // namespace

void AddRoad(GameObject& map, const MapDef& def, const CentreLine& line) {
  auto& road = map.AddChild("Road");
  AddSurface(road, def, line);
  AddAreas(road, line);
  AddFinish(map, line);
  for (const Bumper& bumper : def.bumpers) AddBumper(map, bumper, line);
}

std::vector<Ref<GameObject>> AddCheckpoints(GameObject& holder, const CentreLine& line) {
  std::vector<Ref<GameObject>> checkpoints;
  // On a line of 2000 the gates stand at 1650, 1370, 1090, 810 and 530; the next, at 250, would
  // lie behind the start line. The first in the list is thus at the finish itself.
  for (float along = FinishAlong(line); along > kStartLine; along -= kCheckpointStride) {
    checkpoints.push_back(AddGate(holder, kCheckpointTag, line.At(along)));
  }
  return checkpoints;
}

}  // namespace Chapas
