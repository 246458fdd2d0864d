#include "_Game/Games/4_Submarino/Scene.h"

#include "Engine/Physics/Collider.h"
#include "Engine/UI/Canvas.h"
#include "_Game/Games/4_Submarino/Ctrl_DetectorIAJetpack.h"
#include "_Game/Games/4_Submarino/Ctrl_JetpackUsuario.h"
#include "_Game/Scripts/Games/Table.h"

namespace Submarino {
namespace {

// A lane is equally deep on every screen. What a taller one adds is shared between the sky and the sand.
constexpr float kLaneRise = 145;

// The computer sees only what is in these, and likes the middle best.
constexpr float kSensorHeights[] = {0, 140, -140};
constexpr Vec2 kSensorSize{170, 90};
constexpr float kSensorLead = 70;
// Slow enough to wobble and blunder, so that a small child can beat it.
constexpr float kSecondsBetweenDecisions = 0.6f;

void AddSensors(Ctrl_JetpackUsuario& pilot) {
  pilot.fActualizarCpu = kSecondsBetweenDecisions;
  for (const float height : kSensorHeights) {
    auto& sensor = pilot.Object().Parent()->AddChild("Sensor", {.at = {pilot.Object().At().x + kSensorLead, height}});
    sensor.Add<BoxCollider>(kSensorSize, ColliderDef{.trigger = true});
    pilot.lDetectoresCPU.push_back(sensor.Add<Ctrl_DetectorIAJetpack>());
  }
}

void AddLane(GameObject& canvas, Ctrl_GameJetpack& game, int player) {
  const bool first = player == 1;
  auto& half = AddPlayerHalf(canvas, player);
  half.Add<Mask>();
  auto& lane = half.AddChild("Lane", {.at = {0, kLaneRise}, .anchor = {{0, 0.5f}, {1, 0.5f}}});
  (first ? game.parallaxAnimator1 : game.parallaxAnimator2) = AddSea(lane);

  auto& pilot = AddPilot(lane, game, player);
  auto& pieces = lane.AddChild("Pieces", kFillParent);
  // The controller turns player 2's mines over, so their template is turned the other way.
  (first ? game.pfMinaP1 : game.pfMinaP2) = LaneTemplate{MineTemplate(-SideRotation(player)), pieces};
  (first ? game.pfAvisoP1 : game.pfAvisoP2) = LaneTemplate{WarningTemplate(), lane};
  AddConsole(lane, game, player);

  if (first) return;
  game.usuarioCPU = pilot.Get<Ctrl_JetpackUsuario>();
  if (Manager().IsSolo()) AddSensors(*game.usuarioCPU);
}

}  // namespace

void BuildScene(GameObject& root) {
  auto& game = root.AddChild("Game").Add<Ctrl_GameJetpack>();
  game.fVelocidad = kCurrentSpeed;
  game.pfPackMonedas = CoinPackTemplates();
  game.pfMisil = MissileTemplate();
  game.spriteMonedaP1 = Art("coin-star");
  game.spriteMonedaP2 = Art("coin-shell");

  auto& canvas = AddTable(root);
  for (const int player : kPlayers) AddLane(canvas, game, player);
  AddPier(canvas, game);
  AddPauseMarker(canvas);
}

}  // namespace Submarino
