#include "Engine/Animation/Motions.h"
#include "Engine/Graphics/Screen.h"
#include "_Game/Games/4_Submarino/Scene.h"
#include "_Game/Scripts/GameManager/GameManager.h"

namespace Submarino {
namespace {

constexpr float kWidth = Screen::kLargestSize.x;
constexpr float kSurface = 270, kSeabed = -262;
constexpr Color kSky = Color::Hex(0xB4E8FC);
constexpr float kHeightForHorizon = 2300;  // on a shorter screen the pier would cut the palms off

// Every strip passes a whole number of times in this long, so the loop has no seam.
constexpr float kLoopSeconds = 32;

// Stands still until play starts, and in a pause.
class Parallax : public Animator {
  void OnFrame() override { speed = Manager().IsLive() ? 1 : 0; }
};

// A picture repeated across the screen, with its lower edge at `y`.
GameObject& AddStrip(GameObject& lane, Animation& loop, const std::string& name, float y, float speed) {
  const Sprite sprite(Art(name));
  const Vec2 tile = sprite.Size();
  auto& strip = AddImage(lane, sprite, {.at = {0, y}, .size = {kWidth, tile.y}, .pivot = {0.5f, 0}});
  const float across = sprite.Repeats({kWidth, 0}).x, travel = sprite.Repeats({speed * kLoopSeconds, 0}).x;
  const auto scroll = [&strip, across](float tiles) { strip.textureRect = {{tiles, 0}, {tiles + across, 1}}; };
  loop.Drive(scroll, {{0, 0}, {kLoopSeconds, std::round(travel), Ease::Linear}});
  return strip.Object();
}

// Under its waves the water only deepens in colour, which plain shading draws far more cheaply than a picture. The
// bands go on from the waves' own gradient.
struct Depth {
  float height;
  Color top, bottom;
};
constexpr float kWaves = 80;  // the height of the picture
constexpr std::array<Depth, 3> kDepths{{{144, Color::Hex(0x67DAE0), Color::Hex(0x3CC4D6)},
                                        {336, Color::Hex(0x3CC4D6), Color::Hex(0x1C8FBE)},
                                        {60, Color::Hex(0x1C8FBE), Color::Hex(0x1C8FBE)}}};

GameObject& AddWater(GameObject& waves) {
  float below = 0;
  for (const Depth& depth : kDepths) {
    Image& band =
        AddFill(waves, depth.bottom,
                {.at = {0, -below}, .size = {kWidth, depth.height}, .anchor = Anchors::kBottom, .pivot = {0.5f, 1}});
    band.top = depth.top;
    below += depth.height;
  }
  return waves;
}

void AddShoal(GameObject& lane, float y, float width, float seconds) {
  auto& shoal = lane.AddChild("Shoal", {.at = {0, y}});
  Drift(shoal, {kWidth * 0.6f, 0}, {-kWidth * 0.6f, 0}, seconds);
  Bob(AddImage(shoal, Art("shoal"), {.size = {width, 0}}).Object(), {8, 14}, 2.3f);
}

void AddRisingBubbles(GameObject& lane) {
  ParticlesDef bubbles = Bubbles(3);
  bubbles.colors = {kWhite.WithAlpha(0.55f)};
  bubbles.lifetime = {3, 4};
  bubbles.speed = {80, 125};
  bubbles.direction = {95, 120};
  bubbles.gravity = {};
  bubbles.area = {kWidth, 0};
  AddParticles(lane, bubbles, {.at = {0, kSeabed}});
}

}  // namespace

Animator& AddSea(GameObject& lane) {
  auto& sea = lane.AddChild("Sea");
  auto& parallax = sea.Add<Parallax>();
  auto& loop = parallax.Add("pass", kLoopSeconds).Loop();

  AddFill(sea, kSky, {.at = {0, kSurface - 60}, .size = {kWidth, 300}, .pivot = {0.5f, 0}});
  if (Screen::Size().y >= kHeightForHorizon) AddStrip(sea, loop, "horizon", kSurface - 30, 30);
  Bob(AddWater(AddStrip(sea, loop, "water", kSurface - kWaves, 120)), {0, 5}, 2.6f);
  Twinkle(AddStrip(sea, loop, "sunbeams", kSurface - 500, 45), 0.45f, 4);
  AddStrip(sea, loop, "reef-far", kSeabed - 25, 60);
  AddShoal(sea, 130, 190, 19);
  AddShoal(sea, 10, 140, 27);
  Pulse(AddStrip(sea, loop, "reef-near", kSeabed - 30, 150), {0, 0.05f}, 2.8f);
  AddRisingBubbles(sea);
  AddStrip(sea, loop, "sand", kSeabed - 520, kCurrentSpeed);
  return parallax;
}

}  // namespace Submarino
