#include "Engine/Animation/Motions.h"
#include "Engine/Graphics/Screen.h"
#include "_Game/Games/2_Globo/Scene.h"
#include "_Game/Scripts/Games/Table.h"

namespace Globo {
namespace {

constexpr Vec2 kFairSize{1440, 820};
constexpr float kHorizon = 558;
constexpr Vec2 kWheelHub{-380, 778};
constexpr float kWheelSpeed = -14, kWheelRadius = 150;  // degrees a second, and pixels
constexpr int kCabins = 8;

// Shaded from the haze over the fair up to the blue, in two steps.
void AddSky(GameObject& half) {
  constexpr float kHaze = 0.3f;
  AddFill(half, Color::Hex(0xFFEFD6), {.anchor = {{0, 0}, {1, kHaze}}}).top = Color::Hex(0xBDEBFB);
  AddFill(half, Color::Hex(0xBDEBFB), {.anchor = {{0, kHaze}, {1, 1}}}).top = Color::Hex(0x57C7F2);
  struct Cloud {
    float height, width, seconds;
  };
  for (const auto [height, width, seconds] : {Cloud{0.86f, 180, 47}, {0.7f, 230, 36}, {0.78f, 130, 58}}) {
    auto& cloud = AddImage(half, "menu/cloud", {.size = {width, 0}, .anchor = Anchors::At(0.5f, height)});
    Drift(cloud.Object(), {-840, 0}, {840, 0}, seconds);
  }
  // High over the fair, where taller screens have sky to spare.
  auto& airship = AddImage(half, "menu/balloon", {.size = {70, 0}, .anchor = Anchors::At(0.5f, 0.84f)});
  Drift(Bob(airship.Object(), {0, 18}, 3.4f), {780, 0}, {-780, 0}, 80);
}

void AddWheel(GameObject& half) {
  AddImage(half, Art("wheel-stand"),
           {.at = {kWheelHub.x, kHorizon - 10}, .anchor = Anchors::kBottom, .pivot = {0.5f, 0}});
  auto& wheel = Spin(AddImage(half, Art("wheel"), {.at = kWheelHub, .anchor = Anchors::kBottom}).Object(), kWheelSpeed);
  for (int i = 0; i < kCabins; ++i) {
    const float angle = glm::radians(360.f * static_cast<float>(i) / kCabins);
    const Vec2 hook = kWheelRadius * Vec2{std::cos(angle), std::sin(angle)};
    // Turning back as fast as the wheel turns on, each cabin hangs upright.
    Spin(AddImage(wheel, Art("cabin"), {.at = hook, .pivot = {0.5f, 0.95f}}).Object(), -kWheelSpeed);
  }
}

// Balloons tied to the stalls, which tug at their strings.
void AddStallBalloons(GameObject& half) {
  for (const Vec2 at : {Vec2{-110, 720}, {-60, 740}, {610, 700}, {-640, 720}}) {
    auto& balloon = AddImage(half, "menu/balloon", {.at = at, .size = {56, 0}, .anchor = Anchors::kBottom});
    Sway(balloon.Object(), 8, 2.6f + at.x / 1000);
  }
}

}  // namespace

void AddFair(GameObject& half) {
  AddSky(half);
  AddWheel(half);
  AddStallBalloons(half);
  AddImage(half, Art("fair"), {.size = kFairSize, .anchor = Anchors::kBottom, .pivot = {0.5f, 0}});
}

void AddGarland(GameObject& canvas) {
  for (const int player : kPlayers) {
    const Place place{.size = {Screen::kLargestSize.x, 64}, .pivot = {0.5f, 1.02f}, .rotation = SideRotation(player)};
    auto& garland = AddImage(canvas, Art("bunting"), place);
    garland.textureRect.max.x = garland.sprite.Repeats(place.size).x;
    Bob(garland.Object(), {8, 0}, 1.9f);
  }
}

}  // namespace Globo
