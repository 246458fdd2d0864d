// The tag game's scene, and the pieces that it is built from.
//
// The park is laid out in the pixels of its pictures, from the fountain. Player 2's camera and controls are both turned
// half a turn, so each player sees the park upright and the runner goes the way that the stick is pushed.
#pragma once

#include "Engine/Graphics/Image.h"
#include "_Game/Scripts/GameManager/GamesInfo.h"

class Hero;

namespace Pillapilla {

class Ctrl_CorredorTag;
class Ctrl_GameTag;

inline constexpr float kParkPixelsPerUnit = 64;
inline constexpr Rect kPark{{-1400, -1100}, {1400, 1100}};  // inside the fence

// What stands nearer the viewer is drawn later; the ground lies under all of it and the air above.
inline constexpr int kGroundOrder = -10'000, kAirOrder = 10'000;
constexpr int OrderAt(float y) { return static_cast<int>(-y); }

// The park is the same to the left and to the right, so neither runner starts better off.
inline std::vector<Vec2> Mirrored(std::initializer_list<Vec2> points) {
  std::vector<Vec2> all(points);
  for (const Vec2 point : points) {
    if (point.x != 0) all.emplace_back(-point.x, point.y);
  }
  return all;
}

inline constexpr GameArt Art{Juego::Pillapilla};

void BuildScene(GameObject& root);
void BuildTutorial(GameObject& picture);

// The lawn, the paths, the mud and the flowers.
void AddGround(GameObject& park);
// The fence, what stands in the runners' way, and the woods beyond.
void AddScenery(GameObject& park);
// The cap, the boots and the points at which they appear.
void AddItems(GameObject& park, Ctrl_GameTag& game);
// A player's stick, score and radar.
void AddControls(GameObject& canvas, Ctrl_GameTag& game, int player);
Ctrl_CorredorTag& AddRunner(GameObject& park, Ctrl_GameTag& game, int player);

// The cap on a hero's head, hidden.
GameObject& AddWornCap(Hero& hero, bool onRook);
// Stars that circle over a hero's head, hidden.
GameObject& AddDizzyStars(Hero& hero);

}  // namespace Pillapilla
