// The cap race's scene, and the pieces that it is built from. The beach is laid out in the pixels of the players'
// views.
#pragma once

#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Image.h"
#include "_Game/Games/6_Chapas/Maps.h"
#include "_Game/Scripts/GameManager/GamesInfo.h"

namespace Chapas {

class Ctrl_Chapa;
class Ctrl_GameCapRace;

inline constexpr float kBeachPixelsPerUnit = 90;
inline constexpr float kRoadHalfWidth = 180, kCapRadius = 64;
// Along the road: where the caps start, and how much of it lies beyond the finish line.
inline constexpr float kStartAlong = 200, kRunOut = 350;
// A cap lies this far behind the middle of its view, which leaves more room ahead.
inline constexpr float kCapSetBack = 90;

inline constexpr GameArt Art{Juego::Chapas};

void BuildScene(GameObject& root);

// The ground and all that stands beside the road.
void AddGround(GameObject& map, const MapDef& def, const CentreLine& line);
void AddProps(GameObject& map, const MapDef& def, const CentreLine& line);
// The road with its triggers, its bumpers and its finish.
void AddRoad(GameObject& map, const MapDef& def, const CentreLine& line);
// From the finish back to the start.
std::vector<Ref<GameObject>> AddCheckpoints(GameObject& holder, const CentreLine& line);

Ctrl_Chapa& AddCap(GameObject& beach, Ctrl_GameCapRace& game, int player);
// It points up from its object.
GameObject& AddArrow(GameObject& parent, const Place& place, Color color);

// What lies over a player's view: the shooter, and the hero who looks on.
void AddSide(GameObject& canvas, Camera& mainCamera, Ctrl_GameCapRace& game, Ctrl_Chapa& cap);
// The plank between the two views.
void AddMinimap(GameObject& canvas, Ctrl_GameCapRace& game);

}  // namespace Chapas
