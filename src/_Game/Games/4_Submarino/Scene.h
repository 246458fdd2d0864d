// The jetpack race's scene, and the pieces that it is built from.
#pragma once

#include "Engine/Animation/Animator.h"
#include "Engine/Graphics/Image.h"
#include "Engine/Graphics/Particles.h"
#include "_Game/Scripts/GameManager/GamesInfo.h"
#include "_Game/Scripts/GameManager/MatchTypes.h"

class Hero;

namespace Submarino {

inline constexpr GameArt Art{Juego::Submarino};

class Ctrl_GameJetpack;

// In a lane's own pixels: the speed of the current, and how far up and down a pilot can go.
inline constexpr float kCurrentSpeed = 270, kPilotReach = 205;

void BuildScene(GameObject& root);

// Sky, water, reef and sand behind a lane. The result moves them past.
Animator& AddSea(GameObject& lane);
// The pier between the two seas, with the time bar.
void AddPier(GameObject& canvas, Ctrl_GameJetpack& game);
// A player's score and thrust button.
void AddConsole(GameObject& lane, Ctrl_GameJetpack& game, int player);
// The player's submarine, as the lane's pilot.
GameObject& AddPilot(GameObject& lane, Ctrl_GameJetpack& game, int player);

struct Submarine {
  GameObject& object;
  Hero& hero;
  Image &hull, &propeller, &cabin, &dome;
  Particles& jet;
};
// In Rook's colours or Fenn's, with `crew` aboard.
Submarine AddSubmarine(GameObject& parent, Character colors, Character crew);

Template MineTemplate(float rotation);
Template MissileTemplate();
Template WarningTemplate();
std::vector<Template> CoinPackTemplates();

ParticlesDef Bubbles(float rate);

}  // namespace Submarino
