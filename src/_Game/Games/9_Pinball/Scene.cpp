/*
 * Puts the pinball scene together: the controller, a camera and canvas, the arcade surroundings,
 * and then the table with its walls, ball, middle pieces and an end for each player. BuildScene
 * sets the order, and the controller is passed down so that the builders can hand it what they
 * make, such as the ball and the serve points. The ends come from the same code and differ in
 * rotation, tags and player number.
 */
#include "_Game/Games/9_Pinball/Scene.h"

#include "Engine/Animation/Motions.h"
#include "Engine/Graphics/Camera.h"
#include "Engine/Graphics/Trail.h"
#include "Engine/Physics/Collider.h"
#include "Engine/UI/Canvas.h"
#include "_Game/Games/9_Pinball/Ctrl_GamePinball.h"
#include "_Game/Games/9_Pinball/Ctrl_PinballBola.h"
#include "_Game/Games/9_Pinball/Layout.h"
#include "_Game/Scripts/Games/Table.h"
#include "_Game/Scripts/Tools/Effects.h"

namespace Pinball {
namespace {

// The ball falls at 30 / mass units a second squared, and leaves the cannon at 100 / mass units a second.
constexpr BodyDef kBall{.mass = 11, .drag = 0.05f, .fixedRotation = true, .bullet = true};
constexpr ColliderDef kWallRubber{.bounciness = 0.7f};
constexpr int kBallOrder = 1;  // over the cannon that holds it

// One unbroken loop, so that there is no seam for the ball to slip through.
void AddWalls(GameObject& table) {
  // kWall holds a quarter of the outline. Each half walks it forwards and then walks its mirror
  // image back; the second half is the first turned by 180 degrees. Point 0 is not mirrored,
  // because the next half opens with -kWall[0], or the closed chain returns to its start. With 5
  // points a half would have 5 + 4 = 9, and the loop 18.
  std::vector<Vec2> loop;
  for (const float turn : {1.f, -1.f}) {
    for (const Vec2 point : kWall) loop.push_back(turn * point);
    for (auto i = kWall.size() - 1; i > 0; --i) loop.push_back(turn * Vec2{-kWall[i].x, kWall[i].y});
  }
  table.AddChild("Walls").Add<ChainCollider>(loop, ChainEnds::Closed, kWallRubber);
}

void BuildGoalEffect(GameObject& effect) {
  ParticlesDef confetti = Effects::ConfettiBurst(36);
  confetti.direction = {0, 360};
  confetti.gravity = {};
  confetti.lifetime = {0.8f, 1.4f};
  for (const ParticlesDef& spray : {Effects::Ring(kWhite, 520), confetti, Effects::Stars(12)})
    effect.Add<Particles>(spray);
}

void DrawBall(GameObject& ball, Ctrl_PinballBola& script) {
  const Gradient comet{{{0, Palette::kCream.WithAlpha(0.9f)}, {1, Palette::kGold.WithAlpha(0)}}};
  ball.Add<Trail>(1.6f * kBallRadius / kTablePixelsPerUnit, 0.3f, comet);
  AddParticles(ball, Effects::Ring(kWhite, 260));  // draws the eye to each serve

  ParticlesDef spray = Effects::Sparkles(Palette::kGold, 4);
  spray.leftBehind = true;
  // Without this the sparks would also fly as soon as the ball appears, and not just on onBounce.
  spray.playOnEnable = false;
  auto& sparks = AddParticles(ball, spray);
  script.onBounce.Add(sparks, &Particles::Play);
  PopIn(AddImage(ball, Art("ball")).Object());
}

void AddBall(GameObject& table, Ctrl_GamePinball& game) {
  auto& ball = table.AddChild("Ball");
  ball.tag = Ctrl_PinballBola::kTag;
  ball.sortingOrder = kBallOrder;
  ball.Add<Body>(kBall);
  ball.Add<CircleCollider>(kBallRadius);
  auto& script = ball.Add<Ctrl_PinballBola>();
  script.goCentro = table;
  script.ctlGame = game;
  script.pfPartGol = {"GoalEffect", BuildGoalEffect};
  game.bola = script;
  DrawBall(ball, script);
}

void AddEnd(GameObject& table, Ctrl_GamePinball& game, int player) {
  auto& end = table.AddChild("End", {.rotation = SideRotation(player)});
  (player == 1 ? game.goPosIniP1 : game.goPosIniP2) = end.AddChild("Serve", {.at = kServePoint});

  auto& goal = end.AddChild("Goal", {.at = {0, kGoalLine}, .size = {2 * kWall.back().x, 200}, .pivot = {0.5f, 1}});
  // The tags are crossed: the goal at player 1's end carries kGoalTag2, and the one at the other
  // end kGoalTag1.
  goal.tag = player == 1 ? Ctrl_PinballBola::kGoalTag2 : Ctrl_PinballBola::kGoalTag1;
  goal.Add<BoxCollider>(Vec2{}, ColliderDef{.trigger = true});

  // A braced list is evaluated from left to right, so the left flipper is built first and stands
  // first in the array.
  AddCorners(end, game, player, {&AddFlipper(end, game, player, -1), &AddFlipper(end, game, player, 1)});
}

}  // namespace

void BuildScene(GameObject& root) {
  auto& game = root.AddChild("Game").Add<Ctrl_GamePinball>();
  auto& canvas = AddCanvas(root, &AddCamera(root, {.pixelsPerUnit = kTablePixelsPerUnit}));
  AddArcade(canvas, game);
  auto& table = canvas.AddChild("Table");
  AddWalls(table);
  AddBall(table, game);
  AddMiddlePieces(table, game);
  for (const int player : kPlayers) AddEnd(table, game, player);
  AddPauseMarker(table, {.at = {472, 0}});  // in the table's waist
}

}  // namespace Pinball
