/*
 * Assembles the match from the controller up. The controller comes first because the goals, rope
 * and controls all store a reference to it or fill its fields. The rope is one body that moves
 * only up and down, carrying both heroes and the ribbon as children, and its small circle in the
 * middle is what sets off a goal's trigger.
 */
#include "_Game/Games/1_Sokatira/Scene.h"

#include "Engine/Animation/Motions.h"
#include "Engine/Physics/Collider.h"
#include "_Game/Games/1_Sokatira/Ctrl_MetaTugWar.h"
#include "_Game/Scripts/Games/Table.h"
#include "_Game/Scripts/Tools/Effects.h"

namespace Sokatira {
namespace {

// From the middle of the brook and of the rope, in pixels.
constexpr float kGoalLine = 150, kRopeEnd = 255;
constexpr float kKnotRadius = 6;
// A perfect first pull moves the rope 9 / (mass * drag) units.
constexpr BodyDef kRope{.mass = 18, .drag = 5, .fixedRotation = true, .lockX = true};

void AddGoal(GameObject& canvas, Ctrl_GameTugWar& game, int player) {
  auto& side = canvas.AddChild("Goal", {.rotation = SideRotation(player)});
  AddImage(side, Art("goal-line"), {.at = {0, -kGoalLine}, .pivot = {0.5f, 0.22f}}, SideColors(player).main);

  // Starts one knot radius beyond the line, so the trigger fires as the ribbon's middle gets
  // there: with its centre at -150, the circle's edge is at -156. The pivot at the top makes the
  // area stretch away from the brook.
  auto& area = side.AddChild("Area", {.at = {0, -kGoalLine - kKnotRadius}, .size = {400, 1000}, .pivot = {0.5f, 1}});
  area.Add<BoxCollider>(Vec2{}, ColliderDef{.trigger = true});
  auto& goal = area.Add<Ctrl_MetaTugWar>();
  goal.iJugador = player;
  goal.ctrl_GameTugWar = game;
}

void AddRope(GameObject& canvas, Ctrl_GameTugWar& game) {
  auto& rope = canvas.AddChild("Rope");
  game.cuerdaBody = rope.Add<Body>(kRope);
  rope.Add<CircleCollider>(kKnotRadius);

  AddCord(rope, {.size = {kRopeWidth, 2 * kRopeEnd}});
  for (const int player : kPlayers) {
    auto& side = rope.AddChild("Side", {.rotation = SideRotation(player)});
    // Within a turned side, "down" is towards that player, so both ends use the same offset.
    auto& end = side.AddChild("End", {.at = {0, -kRopeEnd}});
    AddPuller(end, game, player);
  }

  auto& ribbon = Sway(AddImage(rope, Art("ribbon"), {.size = {130, 0}}).Object(), 8, 1.1f);
  auto& cheer = AddEffect(ribbon, {Effects::Ring(kWhite), Effects::Stars(14)});
  // Bursts on the ribbon whoever wins.
  game.onMatchEnded.Add(cheer, [&cheer](int) { cheer.Restart(); });
}

}  // namespace

void AddCord(GameObject& parent, const Place& place) {
  auto& cord = AddImage(parent, Art("rope"), place);
  const Vec2 repeats = cord.sprite.Repeats(place.size);
  // Tiles the picture along the cord without stretching it. If the size holds half a picture
  // across and 10 along, one whole width is squeezed in, and 10 / 0.5 = 20 repeats keep the
  // proportions. The place needs a width above zero.
  cord.textureRect.max.y = repeats.y / repeats.x;
}

void BuildScene(GameObject& root) {
  auto& game = root.AddChild("Game").Add<Ctrl_GameTugWar>();
  auto& canvas = AddTable(root);
  AddMeadow(canvas);
  // The goals come before the rope, and the controls after it, so that the panels lie over the
  // meadow and the heroes.
  for (const int player : kPlayers) AddGoal(canvas, game, player);
  AddRope(canvas, game);
  for (const int player : kPlayers) AddControls(canvas, game, player);
  AddPauseMarker(canvas);
}

}  // namespace Sokatira
