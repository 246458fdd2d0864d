/*
 * Assembles a runner: body and collider, controller, tracks on the grass, hero figure and effects.
 * AddRunner fills in the controller first, because the helpers read the player number and the game
 * from it. They in turn store the parts they make in the controller and in RunnerLook, which show
 * and hide them during play. The worn cap and the dizzy stars can also be added to a hero on their
 * own.
 */
#include "Engine/Animation/Motions.h"
#include "Engine/Physics/Collider.h"
#include "_Game/Games/5_Pillapilla/Ctrl_GameTag.h"
#include "_Game/Games/5_Pillapilla/RunnerLook.h"
#include "_Game/Games/5_Pillapilla/Scene.h"
#include "_Game/Games/5_Pillapilla/Tags.h"
#include "_Game/Scripts/Games/Table.h"
#include "_Game/Scripts/Tools/Effects.h"

namespace Pillapilla {
namespace {

constexpr float kSpeed = 7.5f;  // a second from the middle of the view to its edge
constexpr Vec2 kStart{140, -260};
constexpr float kHeroScale = 0.4f;
constexpr Vec2 kFeet{0, -14}, kChest{0, 70}, kOverhead{0, 180};
constexpr Color kMud = Color::Hex(0x8A5A36);

GameObject& Hidden(GameObject& object) {
  object.SetActive(false);
  return object;
}

// What lies on the grass at the runner's feet: a ring that points the way, dust, and the boots' trail.
void AddTracks(Ctrl_CorredorTag& runner, RunnerLook& look) {
  auto& tracks = runner.Object().AddChild("Tracks", {.at = kFeet});
  // Above the items, which are at kGroundOrder + 1, but still beneath the figures.
  tracks.sortingOrder = kGroundOrder + 2;
  const Color color = SideColors(runner.numJugador).main;
  runner.trailBota = tracks.Add<Trail>(
      1.3f, 0.45f, Gradient{{{0, kWhite}, {0.3f, Palette::kGold}, {0.7f, color}, {1, color.WithAlpha(0)}}});
  runner.trailBota->SetEnabled(false);

  // The squash belongs to the parent, so the ring can turn inside it and still seem to lie flat on
  // the grass.
  auto& flat = tracks.AddChild("Flat", {.scale = {1, 0.62f}});
  // This object's rotation is the runner's heading. RunnerLook adds 90 to it, so 180 becomes 270
  // and the runner starts out facing down the park.
  runner.goCharRot = AddImage(flat, Art("heading"), {.rotation = 180}, color).Object();

  ParticlesDef dust = Effects::Puffs(Palette::kCream, 0);
  // Only a starting value; RunnerLook sets the rate every frame from the pace.
  dust.rate = 1;
  dust.size = {24, 40};
  dust.speed = {20, 80};
  dust.leftBehind = true;
  look.dust = AddParticles(tracks, dust);
}

void AddFigure(Ctrl_CorredorTag& runner, RunnerLook& look) {
  const int player = runner.numJugador;
  Ctrl_GameTag& game = *runner.ctrl_GameTag;
  // The figures are built as Rook for player 1 and Fenn for player 2, whatever was chosen.
  // Ctrl_GameTag::OnCreate changes the skins when player 1 is Fenn.
  auto& hero = AddHero(runner.Object(), player == 1 ? Character::Rook : Character::Fenn,
                       {.at = kFeet, .scale = Vec2(kHeroScale)});
  look.hero = hero;
  runner.goChar = hero.Object();
  runner.animator = hero.animator;
  (player == 1 ? game.p1SkeletonMecanim : game.p2SkeletonMecanim) = hero.skeleton;
  ReactToResult(game, hero, player);

  // Unlike the figure, the cap is fitted to the character that the player really has, since the
  // skin may change later.
  runner.goGorraOro = AddWornCap(hero, Manager().CharacterOf(player) == Character::Rook);
  runner.goPartStunned = AddDizzyStars(hero);
  // The boots hang on the foot bones and so follow the animation. A side of -1 both moves the left
  // boot outwards and mirrors it.
  for (const auto& [foot, side] : {std::pair{hero.bones.footLeft, -1.f}, {hero.bones.footRight, 1.f}}) {
    look.boots.push_back(AddImage(*foot, Art("boot"), {.at = {side * 18, -5}, .scale = {side, 1}}).Object());
  }
  look.shield = PopIn(Twinkle(AddImage(runner.Object(), Art("shield"), {.at = kChest}).Object(), 0.6f, 0.4f));
}

void AddEffects(Ctrl_CorredorTag& runner) {
  GameObject& object = runner.Object();
  Ctrl_GameTag& game = *runner.ctrl_GameTag;
  const int player = runner.numJugador;
  runner.goPartLodo = AddEffect(object, {Effects::Drops(kMud, 9)}, {.at = kFeet, .scale = Vec2(0.6f)});

  auto& found = AddEffect(object, {Effects::Ring(kWhite), Effects::Sparkles(Palette::kGold)}, {.at = kChest});
  runner.onPickUp.Add(found, [&found] { found.Restart(); });
  auto& stolen = AddEffect(object, {Effects::Ring(Palette::kGold, 460), Effects::Stars(12)}, {.at = kChest});
  runner.onSteal.Add(stolen, [&stolen] { stolen.Restart(); });

  ParticlesDef star = Effects::Stars(1);
  star.size = {60};
  star.speed = {420};
  star.direction = {80, 100};
  auto& point = AddEffect(object, {star}, {.at = kOverhead});
  // The event is raised for either player's points, so each runner lets its star fly only for its
  // own. The number is captured by value because the callback outlives this function.
  game.onPoint.Add(point, [&point, player](int scorer) {
    if (scorer == player) point.Restart();
  });
  auto& confetti = AddEffect(object, {Effects::ConfettiBurst()}, {.at = kChest});
  confetti.sortingOrder = kAirOrder;
  game.onMatchEnded.Add(confetti, [&confetti, player](int winner) { confetti.SetActive(winner == player); });
}

}  // namespace

GameObject& AddWornCap(Hero& hero, bool onRook) {
  const Place place{.at = {-28, onRook ? 190 : 205}, .size = {onRook ? 330 : 290, 0}};
  return Hidden(PopIn(AddImage(*hero.bones.head, Art("cap"), place).Object()));
}

GameObject& AddDizzyStars(Hero& hero) {
  // The squash sits on the halo and the spin on the wheel inside it, so the stars run round a
  // level oval. On a single object the oval itself would turn. The star at 90 degrees is 160 up,
  // drawn at 160 * 0.55 = 88.
  auto& halo = hero.Object().AddChild("Dizzy", {.at = {0, 450}, .scale = {1, 0.55f}});
  auto& wheel = Spin(halo.AddChild("Wheel"), 320);
  for (const float angle : {0.f, 90.f, 180.f, 270.f}) {
    AddImage(wheel, "fx/star", {.at = Direction(angle) * 160.f, .size = {130, 0}});
  }
  return Hidden(halo);
}

Ctrl_CorredorTag& AddRunner(GameObject& park, Ctrl_GameTag& game, int player) {
  // Player 1 starts at x = -140 and player 2 at 140, both at y = -260.
  auto& object = park.AddChild("Runner", {.at = {player == 1 ? -kStart.x : kStart.x, kStart.y}});
  object.tag = kRunnerTag;
  object.layer = kRunnerLayer;
  object.Add<Body>(BodyDef{.fixedRotation = true});
  // The radius is in world units and the park is measured in pixels, hence the factor.
  object.Add<CircleCollider>(Ctrl_CorredorTag::kRadius * kParkPixelsPerUnit);

  auto& runner = object.Add<Ctrl_CorredorTag>();
  runner.ctrl_GameTag = game;
  runner.numJugador = player;
  runner.joystick = game.lJoysticks[player - 1];
  runner.velocidadBase = kSpeed;
  // Runner(player) looks up index player - 1, so player 1 must be added before player 2.
  game.lCorredores.push_back(runner);

  auto& look = object.Add<RunnerLook>();
  look.runner = runner;
  AddTracks(runner, look);
  AddFigure(runner, look);
  AddEffects(runner);
  return runner;
}

}  // namespace Pillapilla
