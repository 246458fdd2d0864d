/*
 * Builds a player's ship: the body that rocks strike, the animated look inside it, both shields
 * and, for player 2, the sensor. The body carries the collider and the Ctrl_Nave script, while
 * hovering, jolts and tumbles stay on the look. AddShip fills in the script's references, and
 * React ties the script's and the game's events to the pilot, the smoke and the confetti. The
 * script itself picks one of the two shields on its first frame.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Motions.h"
#include "Engine/Physics/Collider.h"
#include "_Game/Games/8_Asteroides/Ctrl_GameNaves.h"
#include "_Game/Games/8_Asteroides/Ctrl_Nave.h"
#include "_Game/Games/8_Asteroides/Ctrl_NavesIADetector.h"
#include "_Game/Games/8_Asteroides/Layout.h"
#include "_Game/Games/8_Asteroides/Scene.h"
#include "_Game/Scripts/Games/Table.h"
#include "_Game/Scripts/Tools/Effects.h"
#include "_Game/Scripts/Tools/Hero.h"

namespace Asteroides {
namespace {

constexpr Vec2 kBeamTop{0, -40};
constexpr Vec2 kBarAt{0, -82};
// This is one of the radii that CambiarCollider can draw later.
constexpr float kFirstSight = 2.26f;  // until the first rock reaches the computer's ship
constexpr Color kBelly = Color::Hex(0x6E5F94);
constexpr float kLookScale = 1.15f;

// Each head sits in the dome, and the rest behind the hull.
constexpr Place PilotSeat(Character pilot) {
  return pilot == Character::Rook ? Place{.at = {0, -44}, .scale = Vec2(0.36f)}
                                  : Place{.at = {0, -12}, .scale = Vec2(0.28f)};
}

// Hovering, a jolt when a rock strikes, and a tumble when the ship is lost.
Animator& AnimateLook(GameObject& look) {
  auto& animator = look.Add<Animator>();
  // The swing and the turn both come back to their start at 2.4, so the loop has no visible jump.
  animator.Add("hover", 2.4f)
      .Loop()
      .Move(look, Swing(Vec2{0, -7}, {0, 7}, 2.4f))
      .Turn(look, {{0, 0}, {0.6f, 3}, {1.8f, -3}, {2.4f, 0}});
  // Down is away from the launch point for both players, as each side is turned, so the ship is
  // knocked back by 26 and springs home. The turns shrink from 14 to 0, the angle at which
  // hovering starts.
  animator.Add("impacto", 0.5f)
      .Blend(0)
      .Then("hover")
      .Move(look, {{0, {}}, {0.05f, {0, -26}, Ease::Out}, {0.5f, {}, Ease::Back}})
      .Turn(look, {{0, 0}, {0.06f, 14}, {0.16f, -11}, {0.28f, 6}, {0.5f, 0}});
  // Nothing follows this one, so the ship does not go back to hovering. It plays on the look while
  // GoDown slides the ship itself, and the two movements add up.
  animator.Add("lost", 1.2f).Turn(look, {{0, 0}, {1.2f, 400, Ease::In}}).Scale(look, {{0, 1}, {1.2f, 0.7f}});
  return animator;
}

void AddShields(GameObject& ship, Ctrl_Nave& script, Ctrl_GameNaves& game, int player) {
  auto& materials = player == 1 ? game.p1shieldMaterial : game.p2shieldMaterial;
  // Both looks are built for each ship, because the characters are not tied to a side. Both start
  // hidden, and OnFrame shows only the one that the script has picked.
  for (const Character whose : {Character::Rook, Character::Fenn}) {
    auto& holder = PopIn(ship.AddChild(std::string("Shield") + NameOf(whose)));
    Image& bubble = DrawShield(holder, whose);
    Pulse(bubble.Object(), Vec2(0.04f), 0.5f);
    Spin(AddImage(holder, "fx/rays", {.size = Vec2(300)}, kWhite.WithAlpha(0.25f)).Object(), 40);
    materials.push_back(bubble);
    holder.SetActive(false);
    (whose == Character::Rook ? script.goEscudoRook : script.goEscudoFenn) = holder;
  }
}

void AddSensor(GameObject& ship, Ctrl_Nave& script) {
  auto& sensor = ship.AddChild("Sensor");
  sensor.layer = kSensorLayer;
  // 2.26 units of 84 pixels make a radius of about 190 pixels.
  sensor.Add<CircleCollider>(kFirstSight * kPixelsPerUnit, ColliderDef{.trigger = true});
  auto& detector = sensor.Add<Ctrl_NavesIADetector>();
  detector.naveIA = script;
  script.ctrlIA = detector;
}

void Paint(Ctrl_GameNaves& game, int player, const Saucer& saucer) {
  // These are tuples of references, so the assignment below writes straight into the game's
  // fields. Entries 2 and 5 must be left out: they are null here, and AddBattery fills the
  // matching fields.
  auto images = player == 1 ? std::tie(game.p1Image1, game.p1Image2, game.p1Image4, game.p1Image5)
                            : std::tie(game.p2Image1, game.p2Image2, game.p2Image4, game.p2Image5);
  images = std::tie(*saucer.images[0], *saucer.images[1], *saucer.images[3], *saucer.images[4]);
}

void React(Ctrl_GameNaves& game, Ctrl_Nave& script, Hero& pilot, Animator& look, int player) {
  // The smoke hangs on the ship and not on the look, so it follows the slide without tumbling.
  auto& smoke = AddEffect(script.Object(), {Effects::Puffs(Color::Hex(0x8C7FA8), 12), Effects::Stars(8)});
  script.onImpacto.Add(pilot, [&pilot] { pilot.Gesture("flinch"); });
  script.onDestruida.Add(look, [&look, &smoke] {
    look.Play("lost");
    smoke.Restart();
  });
  ReactToResult(game, pilot, player);
  auto& confetti = AddEffect(script.Object(), {Effects::ConfettiBurst(), Effects::Stars()});
  // The confetti is captured by reference, but the player by value, since that parameter is gone
  // by the time the match ends.
  game.onMatchEnded.Add(confetti, [&confetti, player](int winner) {
    if (winner == player) confetti.Restart();
  });
}

}  // namespace

Saucer DrawSaucer(GameObject& look, Character pilot, const ShipColors& colors) {
  // The pivot is at the beam's top edge, so the pulse stretches it downwards and leaves it joined
  // to the hull.
  Image& beam = AddImage(look, Art("saucer-beam"), {.at = kBeamTop, .pivot = {0.5f, 1}}, colors[4]);
  Pulse(beam.Object(), {0.12f, 0.2f}, 0.6f);
  // The parts share one frame, centred on the ship. The pilot sits in the dome, behind the hull.
  AddImage(look, Art("saucer-belly"), {}, kBelly);
  AddImage(look, Art("saucer-dome-back"));
  auto& hero = AddHero(look, pilot, PilotSeat(pilot));
  AddImage(look, Art("saucer-dome-glass"));
  Image& hull = AddImage(look, Art("saucer-hull"), {}, colors[0]);
  Image& rim = AddImage(look, Art("saucer-rim"), {}, colors[1]);
  Image& lights = AddImage(look, Art("saucer-lights"), {}, colors[3]);
  Twinkle(lights.Object(), 0.45f, 0.7f);
  AddImage(look, Art("saucer-shine"));
  // The order must match ShipColors, as Paint picks the images by the same positions.
  return {hero, {&hull, &rim, nullptr, &lights, &beam, nullptr}};
}

Image& DrawShield(GameObject& holder, Character whose) {
  return AddImage(holder, Art(whose == Character::Rook ? "shield-rook" : "shield-fenn"));
}

Ctrl_Nave& AddShip(GameObject& canvas, Ctrl_GameNaves& game, int player) {
  auto& side = canvas.AddChild("Side", {.rotation = SideRotation(player)});
  // 8 units of 84 pixels put the ship 672 below the centre of its side, and the side's turn takes
  // player 2's to the top.
  auto& ship = side.AddChild("Ship", {.at = {0, -kShipDistance * kPixelsPerUnit}});
  ship.tag = kPlayerTag;
  ship.layer = kShipLayer;
  ship.Add<CircleCollider>(kShipRadius * kPixelsPerUnit);

  auto& script = ship.Add<Ctrl_Nave>();
  // The script numbers the ships the other way round from the players.
  script.numJugador = player == 1 ? 2 : 1;
  script.goCentro = game.posAsteroides;
  script.ctrlGame = game;
  script.goParticulasAsteroide = {"RockBurst", BuildBurst};
  script.goParticulasImpacto = {"ShipSparks", BuildSparks};

  // Only the look moves with the animations, since a pose on the ship would move its collider.
  auto& look = ship.AddChild("Look", {.scale = Vec2(kLookScale)});
  auto& animator = AnimateLook(look);
  script.impactoAnimator = animator;
  // The pilot is the character that this player has, while the colours go by side.
  const Saucer saucer = DrawSaucer(look, Manager().CharacterOf(player), player == 1 ? kRookShip : kFennShip);
  Paint(game, player, saucer);
  auto& bar = AddImage(look, Art("bar-back"), {.at = kBarAt}).Object();
  script.imgBarra2 = AddImage(bar, Art("bar-fill"), {}, Palette::kGold);
  // The shields hang on the look, so they tilt and jolt with the saucer.
  AddShields(look, script, game, player);
  // Only the top ship can be the computer's. The sensor is there in a match between two people
  // too, but its readings are then ignored.
  if (player == 2) AddSensor(ship, script);
  React(game, script, saucer.pilot, animator, player);
  return script;
}

}  // namespace Asteroides
