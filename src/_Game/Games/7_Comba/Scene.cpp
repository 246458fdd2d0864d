#include "_Game/Games/7_Comba/Scene.h"

#include "Engine/UI/Canvas.h"
#include "_Game/Games/7_Comba/Ctrl_gameJumpRope.h"
#include "_Game/Games/7_Comba/Skipper.h"
#include "_Game/Scripts/Games/Table.h"
#include "_Game/Scripts/Tools/Effects.h"
#include "_Game/Scripts/Tools/Hero.h"

namespace Comba {
namespace {

// Hits are graded in world units. At this scale the best is within 30 pixels of the button and the middling one
// within 100, of the 140 at which a ball first touches it.
constexpr float kPixelsPerWorldUnit = 50;

constexpr float kFirstSpeed = 250, kFirstInterval = 1.25f;
constexpr int kPointsToWin = 200;

constexpr float kHeroScale = 0.63f;
constexpr float kHeroDistance = 450;  // from the middle of the screen to the feet

// Changing ends flips a container and then moves it by `rise`. Standing half of that short of the middle, it brings
// its hero to the very same spot at the other end.
GameObject& AddHeroContainer(GameObject& canvas, Ctrl_gameJumpRope& game, Character character, float rise) {
  const float offset = rise / 2 * kPixelsPerWorldUnit;
  const int builtSide = character == Character::Rook ? 1 : 2;
  auto& container = canvas.AddChild(NameOf(character), {.at = {0, -offset}});
  auto& side = container.AddChild("Side", {.at = {0, offset}, .rotation = SideRotation(builtSide)});
  auto& hero = AddSkipper(side, character, {.at = {0, -kHeroDistance}, .scale = Vec2(kHeroScale)});
  auto& confetti = AddEffect(side, {Effects::ConfettiBurst(), Effects::Stars()}, {.at = {0, 120 - kHeroDistance}});
  confetti.sortingOrder = 1;

  game.animators.push_back(hero.animator);
  game.onMatchEnded.Add(hero, [&hero, &confetti, character](int winner) {
    const bool won = Manager().CharacterOf(winner) == character;
    ShowResult(hero, won);
    if (won) confetti.Restart();
  });
  return container;
}

void AddSide(GameObject& canvas, Ctrl_gameJumpRope& game, int player) {
  auto& half = AddPlayerHalf(canvas, player);
  for (int lane = 1; lane <= kLanes; ++lane) AddLane(half, game, player, lane);
  AddHedge(half);
  AddScoreboard(half, game, player);
}

}  // namespace

void BuildScene(GameObject& root) {
  auto& game = root.AddChild("Game").Add<Ctrl_gameJumpRope>();
  game.velMov = kFirstSpeed;
  game.tEntreSaltos = kFirstInterval;
  game.puntosGanar = kPointsToWin;

  auto& canvas = AddCanvas(root, &AddCamera(root, {.pixelsPerUnit = kPixelsPerWorldUnit}));
  game.bg = AddPlayground(canvas);
  game.bgReverseReference = canvas.AddChild("ReversePlace");
  for (const int player : kPlayers) AddSide(canvas, game, player);
  AddImage(canvas, Art("bridge"));
  for (const float x : {-kTowerX, kTowerX}) AddTower(canvas, {x, 0});
  game.rookContainer = AddHeroContainer(canvas, game, Character::Rook, Ctrl_gameJumpRope::kRookRise);
  game.fennContainer = AddHeroContainer(canvas, game, Character::Fenn, -Ctrl_gameJumpRope::kFennDrop);
  AddPauseMarker(canvas, {});
}

}  // namespace Comba
