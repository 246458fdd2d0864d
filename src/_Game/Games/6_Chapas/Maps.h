// The three maps: the way that each road runs, and what it is made of and passes by.
#pragma once

#include <string>

#include "_Game/Games/6_Chapas/CentreLine.h"

namespace Chapas {

// A piece of scenery beside the road.
struct Prop {
  enum class Motion { Still, Sways, Floats, Wanders };

  std::string art;
  Motion motion = Motion::Still;
};

// Something solid that caps bounce off.
struct Bumper {
  std::string art;
  float along, right;
};

struct MapDef {
  std::string name;  // of its ground tile, "<name>-ground", and of the slices of its road, "<name>-road"
  Vec2 tide{};       // how far the ground rocks to and fro
  // Every map begins alike, with a straight. A bend of 90 degrees takes 600 pixels or more, or the road's slices gape.
  // The views do not turn and show little of what is behind, so no road heads downwards.
  std::vector<Leg> legs;
  std::vector<Bumper> bumpers;
  std::vector<Prop> props;
  std::vector<std::string> litter;  // small things that lie flat
};

std::vector<MapDef> Maps();

}  // namespace Chapas
