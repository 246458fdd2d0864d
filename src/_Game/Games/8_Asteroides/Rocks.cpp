/*
 * Builds what flies and what breaks: the rock, its burst and the sparks of a hit on a ship. The
 * scene and the ships keep these functions in templates, so a change here shows in every copy made
 * from them. The burst is built oversized for the scale that DestruirAsteroide gives it, while the
 * sparks are used at the size they are built.
 */
#include "Engine/Core/Random.h"
#include "Engine/Graphics/Trail.h"
#include "Engine/Physics/Body.h"
#include "Engine/Physics/Collider.h"
#include "_Game/Games/8_Asteroides/Ctrl_Asteroide3D.h"
#include "_Game/Games/8_Asteroides/Layout.h"
#include "_Game/Games/8_Asteroides/Scene.h"
#include "_Game/Scripts/Tools/Effects.h"
#include "_Game/Scripts/Tools/Palette.h"

namespace Asteroides {
namespace {

constexpr float kTrailSeconds = 0.45f;
// The rule shrinks a breaking rock's effect to a twentieth, so it is built twenty times as large.
constexpr float kBurstGrowth = 20;
constexpr Color kRockDust = Color::Hex(0xB4A8CC);

// The glow and the tail that say which ship a rock flies at.
void AddMark(GameObject& rock, const char* name, Color color) {
  auto& mark = rock.AddChild(name);
  const Gradient tail{{{0, color.WithAlpha(0.75f)}, {1, color.WithAlpha(0)}}};
  // The tail is 0.8 wide at its start, four fifths of the rock's width of 1.
  mark.Add<Trail>(2 * kRockRadius * 0.8f, kTrailSeconds, tail);
  AddImage(mark, Art("rock-halo"), {}, color);
}

// A chip of 22 to 40 becomes 440 to 800 here, and the burst's scale of 0.05 brings it back to 22
// to 40. Times, drag and spin do not depend on scale, so they stay as they are.
ParticlesDef Grown(ParticlesDef def) {
  def.size = {def.size.min * kBurstGrowth, def.size.max * kBurstGrowth};
  def.speed = {def.speed.min * kBurstGrowth, def.speed.max * kBurstGrowth};
  def.gravity *= kBurstGrowth;
  return def;
}

ParticlesDef Chips() {
  return {.sprites = {Art("rock-bit-1"), Art("rock-bit-2")},
          .burst = 7,
          .lifetime = {0.45f, 0.7f},
          .size = {22, 40},
          .endScale = 0.5f,
          .speed = {250, 520},
          .drag = 3,
          .spin = {-400, 400}};
}

}  // namespace

void BuildRock(GameObject& rock) {
  rock.layer = kRockLayer;
  rock.Add<Body>();
  rock.Add<CircleCollider>(kRockRadius * kPixelsPerUnit, ColliderDef{.trigger = true});
  rock.Add<Ctrl_Asteroide3D>();
  // Each rock gets both marks, so one has to be hidden when it is launched.
  AddMark(rock, "azul", kRookShield);
  AddMark(rock, "naranja", kFennShield);
  AddImage(rock, Art(Random::Looks().Chance(0.5f) ? "rock-1" : "rock-2"));
}

void BuildBurst(GameObject& effect) {
  for (const ParticlesDef& spray : {Chips(), Effects::Puffs(kRockDust, 6), Effects::Ring(kWhite, 240)}) {
    effect.Add<Particles>(Grown(spray));
  }
}

void BuildSparks(GameObject& effect) {
  ParticlesDef sparks = Effects::Sparkles(Palette::kGold, 12);
  // Faster than the stock sparkles, and not passed through Grown, because this effect is never
  // shrunk.
  sparks.speed = {400, 900};
  for (const ParticlesDef& spray : {Effects::Ring(Palette::kRed, 420), sparks, Effects::Stars(6)}) {
    effect.Add<Particles>(spray);
  }
}

}  // namespace Asteroides
