/*
 * Lays out the backdrop of one player's half: a sky with a swaying sun and drifting clouds, and
 * two repeating layers that scroll with that player's track. The layers are handed to the
 * controller as a parallax pair, and each asks it for its speed.
 */
#include "Engine/Animation/Motions.h"
#include "Engine/Graphics/Screen.h"
#include "_Game/Games/3_Skate/HR_GameManager.h"
#include "_Game/Games/3_Skate/Scene.h"
#include "_Game/Games/3_Skate/ScrollSmoother.h"

namespace Skate {
namespace {

constexpr Color kPasture = Color::Hex(0x7CD168);
constexpr float kLayerWidth = Screen::kLargestSize.x + 60;  // with room to be nudged

void AddSky(GameObject& half) {
  auto& sky = half.AddChild("Sky", {.anchor = {{0, 0.5f}, {1, 1}}});
  sky.sortingOrder = Depth::kSky;
  AddFill(sky, kPasture, {.anchor = {{0, -1}, {1, 0}}});
  AddFill(sky, Color::Hex(0xDBF6FF), kFillParent).top = Color::Hex(0x57C7F2);
  Sway(AddImage(sky, Art("sun"), {.at = {250, -170}, .size = Vec2(150), .anchor = Anchors::kTop}).Object(), 10, 5);
  struct Cloud {
    float height, width, seconds;
  };
  for (const auto [height, width, seconds] : {Cloud{0.8f, 170, 41}, {0.66f, 220, 33}, {0.74f, 130, 56}}) {
    auto& cloud = AddImage(sky, "menu/cloud", {.size = {width, 0}, .anchor = Anchors::At(0.5f, height)});
    Drift(cloud.Object(), {840, 0}, {-840, 0}, seconds);
  }
}

void AddLayer(GameObject& scenery, HR_GameManager& game, int player, const Sprite& sprite, float bottom) {
  // The number of layers already there: 0 for the farm and 1 for the hills. It chooses the scroll
  // rate and puts the hills one step lower in the sorting order, so the nearer layer has to be
  // added first.
  const int layer = static_cast<int>(scenery.Children().size());
  const Vec2 tile = sprite.Size();
  auto& image = AddImage(scenery, sprite, {.at = {0, bottom}, .size = {kLayerWidth, tile.y}, .pivot = {0.5f, 0}});
  image.textureRect.max.x = sprite.Repeats({kLayerWidth, 0}).x;
  image.flipX = player == 2;
  image.Object().sortingOrder = Depth::kFarm - layer;
  // The controller counts in pictures a second and the smoother in units, hence the tile's width.
  image.Object().Add<ScrollSmoother>().rate = [&game, player, layer, tile] {
    return game.SceneryRate(*game.m_trackmanagers[player - 1], layer) * tile.x;
  };
}

}  // namespace

void AddRanch(GameObject& half, HR_GameManager& game, int player) {
  AddSky(half);
  auto& scenery = half.AddChild("Scenery", {.at = {0, kHalfGround}});
  AddLayer(scenery, game, player, Art("farm"), 95);
  AddLayer(scenery, game, player, Art("hills"), 88);
  (player == 1 ? game.parallaxBot : game.parallaxTop) = scenery;
}

}  // namespace Skate
