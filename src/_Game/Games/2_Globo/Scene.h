// The balloon race's scene, and the pieces that it is built from.
#pragma once

#include "_Game/Scripts/GameManager/GamesInfo.h"
#include "_Game/Scripts/Tools/Widgets.h"

class Animator;
class Hero;

namespace Globo {

inline constexpr GameArt Art{Juego::Globo};

class AT_GameManager;

// From a player's edge of the screen, in pixels: the panel's top, and the plaza on which the booth stands.
inline constexpr float kPanelHeight = 400, kBoothGround = 450;

void BuildScene(GameObject& root);

// The fair as a player sees it: sky, big wheel, stalls and the plaza.
void AddFair(GameObject& half);
// The garland along the middle of the screen.
void AddGarland(GameObject& canvas);
// The foot pump with the player's hero on it, the hose, and the balloon on its post.
void AddBooth(GameObject& half, AT_GameManager& game, int player);
// The panel with the pump button and the player's face.
void AddControls(GameObject& half, AT_GameManager& game, int player);

// These are in the tutorial too.
Button& AddPumpButton(GameObject& parent, const Place& place, Color color);
// Stands on its knot. The result is the object to scale; a child gives it a little life of its own.
struct Balloon {
  GameObject& object;
  Animator& puff;  // has "puff"
};
Balloon AddBalloon(GameObject& parent, Vec2 knot, Color color);
// A foot pump with a hero standing on it, whose animator has "stomp".
struct Pump {
  Animator& animator;
  Hero& hero;
};
Pump AddPump(GameObject& parent, Vec2 foot, Character character, float scale = 1);

}  // namespace Globo
