// The jump-rope game's scene, and the pieces that it is built from.
#pragma once

#include "Engine/Graphics/Image.h"
#include "_Game/Scripts/GameManager/GamesInfo.h"

namespace Comba {

inline constexpr GameArt Art{Juego::Comba};

class Ctrl_gameJumpRope;

// In pixels. Each player has two slides under each hand, and their hero between the pairs.
inline constexpr float kSlideWidth = 156, kLanePitch = 180, kTowerX = 354;
inline constexpr float kButtonY = 280;  // from the player's edge

void BuildScene(GameObject& root);

// The ground and all that stands about on it.
GameObject& AddPlayground(GameObject& canvas);
// The roof from under which the balls come, over two slides.
void AddTower(GameObject& parent, Vec2 at);
// Missed balls roll away under it.
void AddHedge(GameObject& half);

// A slide with its button, its balls and its effects.
void AddLane(GameObject& half, Ctrl_gameJumpRope& game, int player, int number);
GameObject& AddSlide(GameObject& parent, const Place& place, Color color);
void PaintSlide(GameObject& slide, Color color);
// The look of that lane's button. The result is its face.
GameObject& AddPad(GameObject& button, int lane);
Sprite BallOf(int lane);

// The score, the way to the trophy and the run's multiplier.
void AddScoreboard(GameObject& half, Ctrl_gameJumpRope& game, int player);

}  // namespace Comba
