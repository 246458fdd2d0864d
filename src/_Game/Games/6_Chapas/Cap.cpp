/*
 * Assembles a player's cap: a physics body with its controller, a circle of pictures that can be
 * hidden as one, and particle effects beside it. AddCap sets the player number and the link to the
 * race before AddCircle and AddEffects, which read the number to choose sides and colours.
 * References to the parts go to the cap, which shows and hides them, and to the race controller,
 * which may recolour them. The effects are set off by events, save the explosion, which the cap
 * restarts itself.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Motions.h"
#include "Engine/Core/Time.h"
#include "Engine/Physics/Collider.h"
#include "_Game/Games/6_Chapas/Ctrl_Chapa.h"
#include "_Game/Games/6_Chapas/Ctrl_GameCapRace.h"
#include "_Game/Games/6_Chapas/Ctrl_RotarImg.h"
#include "_Game/Games/6_Chapas/Ctrl_TiradorChapas.h"
#include "_Game/Games/6_Chapas/Scene.h"
#include "_Game/Scripts/Games/Table.h"
#include "_Game/Scripts/Tools/Effects.h"

namespace Chapas {
namespace {

// The drag makes a full shot end at the computer's reach. The mass makes it glide for longer than the computer waits:
// with a lighter cap, the computer has its next shot ready the moment that it stops.
constexpr float kMass = 2.3f;
// The force acts for a single physics step, so the speed it gives is force times step over mass.
constexpr float kFullSpeed = Ctrl_TiradorChapas::kFullForce * Clock::kStep / kMass;
// Under linear drag, speed falls in proportion to the distance covered. Going from kFullSpeed down
// to kStopSpeed therefore takes (kFullSpeed - kStopSpeed) / drag, which comes out as kReach
// whatever the mass.
constexpr BodyDef kCapBody{.mass = kMass,
                           .drag = (kFullSpeed - Ctrl_Chapa::kStopSpeed) / Ctrl_TiradorChapas::kReach,
                           .fixedRotation = true,
                           .bullet = true};
constexpr float kLaneOffset = 98;
// The radius is in pixels but the trail is measured in world units, hence the division.
constexpr float kTrailWidth = 1.5f * kCapRadius / kBeachPixelsPerUnit, kTrailSeconds = 1;

void AnimatePicture(GameObject& picture, Ctrl_Chapa& cap) {
  auto& animator = picture.Add<Animator>();
  animator.Add("appear", 0.35f).Blend(0).Scale(picture, {{0, 0}, {0.35f, 1, Ease::Back}});
  // It counts down from two full turns to 0, so the picture is upright again when the spin ends.
  animator.Add("spin", 1.5f).Blend(0).Turn(picture, {{0, 720}, {1.5f, 0, Ease::Out}});
  cap.onShot.Add(animator, [&animator] { animator.Play("spin"); });
}

// All of it vanishes when the cap bursts.
void AddCircle(Ctrl_Chapa& cap, Ctrl_GameCapRace& game) {
  // Cap 1 is dressed as Rook even if player 1 is Fenn; the race controller swaps the looks
  // afterwards through the references stored below.
  const bool first = cap.iJugador == 1;
  const Character character = first ? Character::Rook : Character::Fenn;
  auto& circle = cap.Object().AddChild("Circle");
  cap.goCirculo = circle;

  auto& trail = circle.AddChild("Trail").Add<Trail>(kTrailWidth, kTrailSeconds, TrailOf(character));
  cap.goIndicadorTirar = Pulse(AddImage(circle, Art("ready")).Object(), Vec2(0.1f), 0.8f);
  auto& selector = AddImage(circle, Art("selector"), {}, first ? kRookColor : kFennColor);
  PopIn(selector.Object()).Add<Ctrl_RotarImg>().fRotVel = -45;
  cap.goFlecha = AddArrow(circle, {}, Palette::kGold);
  cap.goFlecha->SetActive(false);
  AddImage(circle, Art("cap-shadow"), {.at = {4, -9}});
  const Sprite sprite = Art(first ? "cap-rook" : "cap-fenn");
  auto& picture = AddImage(circle, sprite);
  AnimatePicture(picture.Object(), cap);

  (first ? game.rookChapaSprite : game.fennChapaSprite) = sprite;
  (first ? game.p1ChapaSpriteRenderer : game.p2ChapaSpriteRenderer) = picture;
  (first ? game.p1TrailRenderer : game.p2TrailRenderer) = trail;
  (first ? game.p1ChapaSelectorImage : game.p2ChapaSelectorImage) = selector;
}

void AddEffectOn(Event<>& event, GameObject& cap, ParticlesDef spray) {
  spray.leftBehind = true;
  auto& effect = AddEffect(cap, {spray});
  event.Add(effect, [&effect] { effect.Restart(); });
}

// The effects hang on the cap's own object and not on its circle, because the circle is hidden
// during a burst while the explosion has to show.
void AddEffects(Ctrl_Chapa& cap, Ctrl_GameCapRace& game) {
  GameObject& object = cap.Object();
  const Color color = SideColors(cap.iJugador).main;
  AddEffectOn(cap.onShot, object, Effects::Puffs(Palette::kCream));
  AddEffectOn(cap.onCrash, object, Effects::Stars(5));
  AddEffectOn(cap.onSafeStop, object, Effects::Sparkles(Palette::kGold, 7));
  AddEffectOn(cap.onPutBack, object, Effects::Ring(kWhite));

  ParticlesDef smoke = Effects::Puffs(kWhite, 12);
  smoke.lifetime = {0.7f, 1.2f};
  smoke.size = {70, 120};
  cap.goPartExplosion =
      AddEffect(object, {Effects::Ring(color, 420), smoke, Effects::Drops(color, 14), Effects::Stars(6)});

  auto& cheer = AddEffect(object, {Effects::Ring(Palette::kGold, 500), Effects::Stars(), Effects::ConfettiBurst()});
  // Both caps hear of the end of the match, so each compares the winner with its own player.
  game.onMatchEnded.Add(cheer, [&cheer, &cap](int winner) {
    if (winner == cap.iJugador) cheer.Restart();
  });
}

}  // namespace

// The picture is drawn large, since the arrow grows to several times its size.
GameObject& AddArrow(GameObject& parent, const Place& place, Color color) {
  auto& arrow = parent.AddChild("Arrow", place);
  // The pivot is at the foot of the arrow, so scaling it stretches it away from the cap and not
  // back through it.
  AddImage(arrow, Art("arrow"), {.size = {0, 115}, .pivot = {0.5f, 0}}, color);
  return arrow;
}

Ctrl_Chapa& AddCap(GameObject& beach, Ctrl_GameCapRace& game, int player) {
  auto& object = beach.AddChild("Cap", {.at = {player == 1 ? -kLaneOffset : kLaneOffset, kStartAlong}});
  object.Add<Body>(kCapBody);
  object.Add<CircleCollider>(kCapRadius, ColliderDef{.bounciness = 0.6f});
  auto& cap = object.Add<Ctrl_Chapa>();
  cap.iJugador = player;
  cap.ctrl_GameCapRace = game;
  // The race controller finds a cap at its player number less one, so player 1's cap has to be
  // added first.
  game.lChapas.push_back(cap);
  AddCircle(cap, game);
  AddEffects(cap, game);
  return cap;
}

}  // namespace Chapas
