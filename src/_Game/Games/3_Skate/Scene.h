// The horse race's scene, and the pieces that it is built from.
#pragma once

#include "_Game/Scripts/GameManager/GamesInfo.h"
#include "_Game/Scripts/Tools/Widgets.h"

namespace Skate {

inline constexpr GameArt Art{Juego::Skate};

class HR_GameManager;
class HR_TrackManager;

// Where hooves meet the ground: above the middle of a track in its units, and of a player's half in pixels.
inline constexpr float kTrackGround = 132, kHalfGround = -20;

// Sorting orders of what lies behind the ponies. The hills are between the sky and the farm.
namespace Depth {
inline constexpr int kSky = -5, kFarm = -3, kGround = -2, kProps = -1;
}

void BuildScene(GameObject& root);

// The sky, and the hills and the farm that pass behind a player's track.
void AddRanch(GameObject& half, HR_GameManager& game, int player);
// One stretch of a track, with all that it may carry.
GameObject& AddTrackPart(GameObject& ring, HR_TrackManager& track, Event<>& onStumble);
// The player's pony and its rider, who react to the race.
void AddHorse(HR_TrackManager& track, HR_GameManager& game, int player);
void AddControls(GameObject& half, HR_GameManager& game, int player);
// The strip between the halves, along which both faces move towards the flag.
void AddStandings(GameObject& canvas, HR_GameManager& game);

// These are in the tutorial too. A hurdle stands on its parent, and gives its two poles.
std::array<GameObject*, 2> AddHurdle(GameObject& parent);
Button& AddRunButton(GameObject& parent, const Place& place, Color color);
Button& AddJumpButton(GameObject& parent, const Place& place);

}  // namespace Skate
