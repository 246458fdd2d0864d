/*
 * Builds a pilot: a body that moves up and down between two walls, with a submarine as its
 * picture. AddPilot joins the body, the component, the submarine and the animator, and hands the
 * references to the controller. The controller's triggers and FollowThrust's conditions then move
 * the animator between "idle", "fly" and "hit". The animations move the submarine and not the
 * body, so a jolt does not shift the collider.
 */
#include "Engine/Animation/Motions.h"
#include "Engine/Physics/Collider.h"
#include "_Game/Games/4_Submarino/Ctrl_GameJetpack.h"
#include "_Game/Games/4_Submarino/Ctrl_JetpackUsuario.h"
#include "_Game/Games/4_Submarino/Scene.h"
#include "_Game/Games/4_Submarino/Tags.h"
#include "_Game/Scripts/Games/Pausing.h"
#include "_Game/Scripts/Games/Table.h"
#include "_Game/Scripts/Tools/Effects.h"
#include "_Game/Scripts/Tools/Hero.h"

namespace Submarino {
namespace {

constexpr float kPilotX = -320;
// Smaller than the picture, so that a near miss is a miss.
constexpr float kPilotRadius = 66;
// The thrust is about twice the weight and the water is thick: it rises as gently as it sinks, and turns at once.
constexpr float kMass = 0.42f, kDrag = 4.5f, kGravityScale = 0.7f;

constexpr float kSubmarineScale = 0.88f, kCrewScale = 0.345f;
constexpr Vec2 kCabin{8, 58};

void AddWalls(GameObject& lane) {
  constexpr Vec2 kWall{400, 400};
  for (const float side : {-1.f, 1.f}) {
    // The wall's near face lies one pilot's radius beyond the reach, so the pilot's middle stops
    // exactly at kPilotReach.
    lane.AddChild("Wall", {.at = {kPilotX, side * (kPilotReach + kPilotRadius + kWall.y / 2)}}).Add<BoxCollider>(kWall);
  }
}

void AddStates(Animator& animator, const Submarine& sub) {
  // These name the objects themselves, so the callbacks below can capture them. The Submarine
  // passed in is a local of AddPilot and is gone by the time they run.
  Hero& hero = sub.hero;
  Particles& jet = sub.jet;
  animator.Add("idle", 1.8f)
      .Loop()
      .Blend(0.3f)
      .Turn(sub.object, Swing(-4.f, 0.f, 1.8f))
      .Move(sub.object, Swing(Vec2{0, -3}, {0, 5}, 1.8f))
      .At(0, [&jet] { jet.Stop(); });
  animator.Add("fly", 0.4f).Loop().Blend(0.2f).Turn(sub.object, Swing(9.f, 11.f, 0.4f)).At(0, [&jet] { jet.Play(); });
  // It ends where it began and goes on to "idle", from where FollowThrust takes a pilot who is
  // still thrusting back to "fly".
  animator.Add("hit", 0.45f)
      .Blend(0)
      .Turn(sub.object, {{0, 0}, {0.08f, 26}, {0.2f, -18}, {0.33f, 10}, {0.45f, 0}})
      .Move(sub.object, {{0, {}}, {0.1f, {-40, 0}, Ease::Out}, {0.45f, {}}})
      .At(0, [&hero] { hero.Gesture("daze"); })
      .Then("idle");
  hero.Ears(hero.AddGesture("daze", 1.2f, {"dizzy", "open"}).Turn(*hero.bones.figure, Swing(-7.f, 7.f, 1.2f, 3)),
            {{0, -16}});
}

// The triggers come only when the thrust changes, and neither a hit nor the finish changes it.
void FollowThrust(Animator& animator, const Ctrl_GameJetpack& game, int player) {
  const auto flying = [&game, player](const Animator&) { return game.Thrusting(player) && !game.Decided(); };
  // Both transitions name the state that they leave, so "hit" is not cut short by them.
  animator.AddTransition({.from = "idle", .to = "fly", .when = flying});
  animator.AddTransition({.from = "fly", .to = "idle", .when = std::not_fn(flying)});
}

// The winner's dome flies off to make room for the jumping.
void AddCelebration(Ctrl_GameJetpack& game, const Submarine& sub, int player) {
  GameObject &dome = sub.dome.Object(), &crew = sub.hero.Object();
  auto& party = AddEffect(sub.object, {Effects::Ring(kWhite, 520), Effects::Stars(14), Effects::ConfettiBurst(40)});
  // The animator sits on the party, which is switched on for the winner, so the dome stays shut
  // until then and for good on the loser's side.
  party.Add<Animator>()
      .Add("open", 0.7f)
      .Move(dome, {{0, {}}, {0.7f, {-140, 260}, Ease::Out}})
      .Turn(dome, {{0, 0}, {0.7f, 100}})
      .Fade(dome, {{0.3f, 1}, {0.7f, 0}})
      .Fade(sub.cabin.Object(), {{0, 0}})
      .Move(crew, {{0, {}}, {0.4f, {0, 34}, Ease::Back}})
      .Scale(crew, {{0, 1}, {0.4f, 1.25f, Ease::Back}});
  game.onMatchEnded.Add(party, [&party, player](int winner) { party.SetActive(winner == player); });
  ReactToResult(game, sub.hero, player);
}

void Register(Ctrl_GameJetpack& game, const Submarine& sub, int player) {
  auto [hull, propeller, hullSprite, propellerSprite] =
      player == 1 ? std::tie(game.p1SubmarineImage, game.p1SubmarineHelixImage, game.rookSubmarineSpite,
                             game.rookSubmarineHelixSpite)
                  : std::tie(game.p2SubmarineImage, game.p2SubmarineHelixImage, game.fennSubmarineSpite,
                             game.fennSubmarineHelixSpite);
  // Side 1's pictures are kept as Rook's and side 2's as Fenn's, which holds because AddPilot
  // picks the colours by side. The controller's OnCreate needs them when it changes the sides
  // over.
  hull = sub.hull;
  propeller = sub.propeller;
  hullSprite = sub.hull.sprite;
  propellerSprite = sub.propeller.sprite;
}

ParticlesDef Jet() {
  ParticlesDef jet = Bubbles(45);
  jet.size = {20, 44};
  jet.lifetime = {0.3f, 0.55f};
  jet.speed = {260, 480};
  // Mostly downwards and a little to the back, against the rise.
  jet.direction = {228, 268};
  // Silent until the "fly" state plays it.
  jet.playOnEnable = false;
  return jet;
}

}  // namespace

Submarine AddSubmarine(GameObject& parent, Character colors, Character crew) {
  const std::string owner = colors == Character::Rook ? "rook" : "fenn";
  auto& sub = parent.AddChild("Submarine", {.at = {0, -6}, .scale = Vec2(kSubmarineScale)});
  AddParticles(sub, Bubbles(7), {.at = {-135, -34}});
  auto& jet = AddParticles(sub, Jet(), {.at = {-12, -88}});

  // From here on the parts are added from back to front: the crew sits before the cabin, under the
  // dome, and the hull covers its lower part.
  auto& propeller = AddImage(sub, Art("propeller-" + owner), {.at = {-124, -34}});
  // Squeezing the height alone makes the flat picture look as if it were spinning.
  Pulse(propeller.Object(), {0, -0.75f}, 0.2f);
  auto& cabin = AddImage(sub, Art("cabin"), {.at = kCabin});
  auto& hero = AddHero(sub, crew, {.at = {kCabin.x, -48}, .scale = Vec2(kCrewScale)});
  auto& dome = AddImage(sub, Art("dome"), {.at = kCabin});
  auto& hull = AddImage(sub, Art("hull-" + owner), {.at = {0, -30}});
  return {sub, hero, hull, propeller, cabin, dome, jet};
}

GameObject& AddPilot(GameObject& lane, Ctrl_GameJetpack& game, int player) {
  const bool first = player == 1;
  AddWalls(lane);
  // It starts at the bottom of its reach, resting against the lower wall.
  auto& pilot = lane.AddChild("Pilot", {.at = {kPilotX, -kPilotReach}});
  pilot.tag = kPilotTag;
  // Player 2's gravity is reversed, so that in the upside-down lane it too sinks towards its own
  // floor. With x locked, pieces come to the pilot and cannot push it back.
  const BodyDef body{.mass = kMass,
                     .drag = kDrag,
                     .gravityScale = first ? kGravityScale : -kGravityScale,
                     .fixedRotation = true,
                     .lockX = true};
  (first ? game.bodyP1 : game.bodyP2) = pilot.Add<Body>(body);
  pilot.Add<CircleCollider>(kPilotRadius);
  pilot.Add<HoldWhilePaused>();
  auto& usuario = pilot.Add<Ctrl_JetpackUsuario>();
  usuario.iJugador = player;
  usuario.game = game;

  // The colours go by side and the crew by the chosen character. If player 1 is Fenn, the
  // controller swaps the hull and propeller sprites later.
  const Submarine sub = AddSubmarine(pilot, first ? Character::Rook : Character::Fenn, Manager().CharacterOf(player));
  auto& animator = pilot.Add<Animator>();
  AddStates(animator, sub);
  FollowThrust(animator, game, player);
  (first ? game.animator1 : game.animator2) = animator;
  AddCelebration(game, sub, player);
  Register(game, sub, player);
  return pilot;
}

}  // namespace Submarino
