/*
 * Holds the recipes for what drifts through a lane: mines, missiles, their warnings and packs of
 * coins. Each recipe builds its object with a picture and, for pieces that can be touched, a tag,
 * a trigger collider and the component that reacts. Pictures and effects are separate children,
 * because the components hide one and show the other on contact. AddPiece sets the limits of a
 * piece's height from the pilot's reach.
 */
#include "Engine/Animation/Motions.h"
#include "Engine/Physics/Collider.h"
#include "_Game/Games/4_Submarino/Ctrl_GameJetpack.h"
#include "_Game/Games/4_Submarino/Ctrl_MinaJetpack.h"
#include "_Game/Games/4_Submarino/Ctrl_MisilJetpack.h"
#include "_Game/Games/4_Submarino/Ctrl_MonedaJetpack.h"
#include "_Game/Games/4_Submarino/Ctrl_PackMonedasJetpack.h"
#include "_Game/Games/4_Submarino/Scene.h"
#include "_Game/Games/4_Submarino/Tags.h"
#include "_Game/Scripts/Tools/Effects.h"
#include "_Game/Scripts/Tools/Widgets.h"

namespace Submarino {
namespace {

constexpr ColliderDef kSenses{.trigger = true};
constexpr float kMineRadius = 42, kCoinRadius = 38;
constexpr Vec2 kMissileSize{150, 40};
// Coins are 76 across, so neighbours in a row have 8 between them.
constexpr float kCoinSpacing = 84;

template <class Piece>
Piece& AddPiece(GameObject& object, float height = 0) {
  auto& piece = object.Add<Piece>();
  // A tall piece gets tighter limits. A pack whose top coin lies 50.4 above its middle has its
  // limit that much below the pilot's reach, so even the top coin can be met.
  piece.maxY = static_cast<int>(kPilotReach - height / 2);
  piece.minY = -piece.maxY;
  return piece;
}

// A number that pops up, floats and shrinks away.
void Announce(Animation& animation, GameObject& parent, std::string text, const TextStyle& style) {
  auto& number = AddLabel(parent, std::move(text), {.size = {200, 130}}, style).Object();
  // The motion is fitted to the animation's length, so that has to be set already. In the 1.1
  // seconds of "bang" the number starts to shrink at 0.825.
  const float end = animation.Length();
  animation.Blend(0)
      .Move(number, {{0, {}}, {end, {60, 100}, Ease::Out}})
      .Scale(number, {{0, 0.3f}, {0.2f, 1, Ease::Back}, {end * 0.75f, 1}, {end, 0, Ease::In}});
}

GameObject& AddExplosion(GameObject& piece) {
  auto& explosion = AddEffect(piece, {Effects::Ring(kWhite, 460), Effects::Puffs(kWhite, 9), Effects::Stars(6)});
  auto& flash = AddImage(explosion, Art("bang")).Object();
  auto& bang = explosion.Add<Animator>().Add("bang", 1.1f);
  bang.Scale(flash, {{0, 0.3f}, {0.15f, 1, Ease::Back}, {0.45f, 1.15f}}).Fade(flash, {{0.25f, 1}, {0.45f, 0}});
  // The text is made from the penalty itself, so what is shown agrees with what ChangeScore takes
  // off.
  Announce(bang, explosion, fmt::format("-{}", kHitPenalty), Outlined(96));
  return explosion;
}

void AddCoin(GameObject& pack, Vec2 at) {
  auto& object = pack.AddChild("Coin", {.at = at});
  // The tag is what the computer's sensors and a touching pilot's opponent pieces are told apart
  // by.
  object.tag = kCoinTag;
  object.Add<CircleCollider>(kCoinRadius, kSenses);
  auto& coin = object.Add<Ctrl_MonedaJetpack>();
  // The picture has no sprite yet; the pack's SetSprites fills it in.
  coin.goModelo = AddImage(object, {}, {.size = Vec2(2 * kCoinRadius)}).Object();
  coin.goParticulas = AddEffect(object, {Effects::Sparkles(Palette::kGold, 7)});
  coin.animator = object.Add<Animator>();

  // One after another, so that a twirl runs along the pack.
  const float twirl = 0.12f * object.SiblingIndex();
  // The third coin, with index 2, twirls from 0.24 to 0.64 seconds. The last delay plus 0.4 has to
  // fit into the loop's 1.6.
  coin.animator->Add("twirl", 1.6f)
      .Loop()
      .Stretch(*coin.goModelo, {{twirl, {1, 1}}, {twirl + 0.2f, {0.3f, 1.06f}}, {twirl + 0.4f, {1, 1}}});
  // The number hangs under the sparkles, which the coin switches on when it is collected, and not
  // under the picture, which is then hidden.
  Announce(coin.animator->Add("collect", 0.6f), *coin.goParticulas, "+1", Outlined(56, Palette::kGold));
}

// Places count in coins, about the pack's middle height and to the right of its start.
Template CoinPack(std::vector<Vec2> places) {
  // The recipe keeps its own list of places, since it runs again for every copy.
  return {"Coins", [places = std::move(places)](GameObject& pack) {
            float top = 0;
            for (const Vec2 place : places) {
              AddCoin(pack, place * kCoinSpacing);
              top = std::max(top, place.y * kCoinSpacing);
            }
            // The height is taken as twice the top, so a pack must reach no further below its
            // middle than above it.
            AddPiece<Ctrl_PackMonedasJetpack>(pack, 2 * top);
          }};
}

}  // namespace

ParticlesDef Bubbles(float rate) {
  return {.sprites = {Art("bubble")},
          .rate = rate,
          .lifetime = {0.6f, 1},
          .size = {12, 28},
          .endScale = 1.3f,
          .speed = {90, 220},
          .direction = {160, 195},
          .gravity = {0, 160},
          .leftBehind = true};
}

Template MineTemplate(float rotation) {
  return {"Mine", [rotation](GameObject& object) {
            object.tag = kMineTag;
            object.SetLocalRotation(rotation);
            object.Add<CircleCollider>(kMineRadius, kSenses);
            auto& mine = AddPiece<Ctrl_MinaJetpack>(object);
            // Chain and ball sway with different periods, 1.7 and 2.1, so they do not swing as
            // one. The chain's pivot is at its top, from which it hangs.
            mine.basebees = Sway(AddImage(object, Art("mine-chain"), {.pivot = {0.5f, 1}}).Object(), 14, 1.7f);
            mine.bees = Pulse(Sway(AddImage(object, Art("mine")).Object(), 9, 2.1f), Vec2(0.07f), 0.7f);
            mine.goExplosion = AddExplosion(object);
          }};
}

Template MissileTemplate() {
  return {"Missile", [](GameObject& object) {
            object.tag = kMissileTag;
            object.Add<BoxCollider>(kMissileSize, kSenses);
            auto& missile = AddPiece<Ctrl_MisilJetpack>(object);
            missile.imgMisil = Sway(AddImage(object, Art("missile")).Object(), 3, 0.35f);
            // The bubbles belong to the picture and go when it is hidden. Turned by 180 degrees,
            // they stream to the right, behind the missile.
            AddParticles(*missile.imgMisil, Bubbles(30), {.at = {110, -6}, .rotation = 180});
            // Placed beside the picture and not under it, or hiding the picture would hide the
            // explosion too.
            missile.goPartExplosion = AddExplosion(object);
          }};
}

Template WarningTemplate() {
  return {"Warning", [](GameObject& object) {
            object.SetPlace({.at = {-95, 0}, .anchor = Anchors::kRight});
            Pulse(AddImage(PopIn(object), Art("warning")).Object(), Vec2(0.2f), 0.35f);
          }};
}

std::vector<Template> CoinPackTemplates() {
  // A row, a rising and a falling line, an arch and a diamond. Their heights are balanced about
  // zero, as CoinPack needs.
  return {CoinPack({{0, 0}, {1, 0}, {2, 0}}), CoinPack({{0, -0.6f}, {0.9f, -0.2f}, {1.8f, 0.2f}, {2.7f, 0.6f}}),
          CoinPack({{0, 0.6f}, {0.9f, 0.2f}, {1.8f, -0.2f}, {2.7f, -0.6f}}),
          CoinPack({{0, -0.3f}, {0.8f, 0.3f}, {1.8f, 0.3f}, {2.6f, -0.3f}}),
          CoinPack({{0, 0}, {0.85f, 0.5f}, {0.85f, -0.5f}, {1.7f, 0}})};
}

}  // namespace Submarino
