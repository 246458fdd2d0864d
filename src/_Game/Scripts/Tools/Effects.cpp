/*
 * Describes particle sprays as plain values and hangs them on objects. The functions in the
 * namespace only fill in a ParticlesDef, so a caller may change the result before using it.
 * AddEffect turns a list of them into components on one inactive object, ready to be set off
 * together.
 */
#include "_Game/Scripts/Tools/Effects.h"

#include "Engine/Graphics/Screen.h"
#include "_Game/Scripts/Tools/Palette.h"

namespace Effects {

// The end scale works on the size at birth: a star of 70 shrinks to 42.
ParticlesDef Stars(int count) {
  return {.sprites = {"fx/star"},
          .burst = count,
          .size = {40, 70},
          .endScale = 0.6f,
          .speed = {400, 900},
          .drag = 4,
          .spin = {-300, 300}};
}

ParticlesDef Sparkles(Color color, int count) {
  return {.sprites = {"fx/sparkle"},
          .colors = {color, kWhite},
          .burst = count,
          .lifetime = {0.35f, 0.6f},
          .size = {36, 64},
          .endScale = 0.3f,
          .speed = {300, 700},
          .drag = 4};
}

// Unlike the stars and sparkles these grow as they age, from 75 to 105 at the largest, and move
// more slowly.
ParticlesDef Puffs(Color color, int count) {
  return {.sprites = {"fx/puff"},
          .colors = {color},
          .burst = count,
          .lifetime = {0.35f, 0.6f},
          .size = {45, 75},
          .endScale = 1.4f,
          .speed = {150, 380},
          .drag = 4,
          .spin = {-60, 60}};
}

// The angles lie evenly around 90, straight up, and the strong downward gravity bends the paths
// into arcs.
ParticlesDef Drops(Color color, int count) {
  return {.sprites = {"fx/drop"},
          .colors = {color, Mix(color, kWhite, 0.6f)},
          .burst = count,
          .size = {26, 48},
          .speed = {350, 750},
          .direction = {35, 145},
          .gravity = {0, -1800}};
}

ParticlesDef Ring(Color color, float size) {
  // The size asked for is the one the ring ends with: 300 starts at 300 / 4 = 75 and grows
  // fourfold.
  constexpr float kGrowth = 4;
  return {.sprites = {"fx/ring"},
          .colors = {color},
          .burst = 1,
          .lifetime = {0.35f},
          .size = {size / kGrowth},
          .endScale = kGrowth,
          .speed = {}};
}

ParticlesDef ConfettiBurst(int count) {
  using namespace Palette;
  return {.sprites = {"fx/confetti-1", "fx/confetti-2", "fx/confetti-3"},
          .colors = {kGold, kRed, kViolet, kGrass, kRook.main, kFenn.main, kWhite},
          .burst = count,
          .lifetime = {1.3f, 2.2f},
          .size = {30, 48},
          .speed = {500, 1700},
          .direction = {20, 160},
          .gravity = {0, -900},
          .drag = 2.5f,
          .spin = {-300, 300},
          .flutter = true};
}

ParticlesDef ConfettiRain() {
  // Takes the sprites, colours, sizes, spin and flutter from the burst. A count of 0 removes the
  // burst itself, and the steady rate below replaces it.
  ParticlesDef rain = ConfettiBurst(0);
  rain.rate = 32;
  rain.lifetime = {5, 6};
  rain.speed = {200, 700};
  // Centred on 270, straight down, where the burst is centred on 90.
  rain.direction = {220, 320};
  // No height, so the pieces start on a line at the object's own position; the caller has to place
  // that at the top.
  rain.area = {Screen::kLargestSize.x, 0};
  rain.gravity = {0, -520};
  rain.drag = 1;
  return rain;
}

}  // namespace Effects

GameObject& AddEffect(GameObject& parent, std::initializer_list<ParticlesDef> sprays, const Place& place) {
  GameObject& effect = parent.AddChild("Effect", place);
  // Switched off before the sprays are added, so that building the effect does not set it off.
  effect.SetActive(false);
  for (const ParticlesDef& spray : sprays) effect.Add<Particles>(spray);
  return effect;
}
