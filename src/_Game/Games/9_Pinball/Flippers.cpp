/*
 * Builds a flipper from a kinematic body, its pictures, the script that swings it and two sets of
 * colliders. AddFlipper derives the world angles of all four flippers from a single pair measured
 * at player 1's end. Rubber then watches the script's body and switches between a dull and a
 * lively collider set. Paint hands the pictures and colours to the controller, which may exchange
 * them between the players.
 */
#include "Engine/Physics/Collider.h"
#include "_Game/Games/9_Pinball/Ctrl_GamePinball.h"
#include "_Game/Games/9_Pinball/Ctrl_PinballBarra.h"
#include "_Game/Games/9_Pinball/Layout.h"
#include "_Game/Games/9_Pinball/Scene.h"
#include "_Game/Scripts/Games/Table.h"

namespace Pinball {
namespace {

constexpr float kHubRadius = 30, kTipRadius = 18;
// From straight down.
constexpr float kRestAngle = 60, kRaisedAngle = 100;
// The swing is slow, so the rubber is livelier on the way up: a flip sends the ball far, and an idle flipper does not.
constexpr float kIdleBounce = 0.4f, kSwingBounce = 1;

// The shape hangs straight down from the pivot, narrowing from 60 pixels across at the hub to 36
// at the tip, where the circle rounds it off. Angle 0 therefore means straight down.
GameObject& AddShape(GameObject& flipper, float bounciness) {
  auto& shape = flipper.AddChild("Shape");
  shape.Add<CircleCollider>(kTipRadius, ColliderDef{.offset = {0, -kFlipperLength}, .bounciness = bounciness});
  shape.Add<PolygonCollider>(
      std::vector<Vec2>{
          {-kHubRadius, 0}, {kHubRadius, 0}, {kTipRadius, -kFlipperLength}, {-kTipRadius, -kFlipperLength}},
      ColliderDef{.bounciness = bounciness});
  return shape;
}

// Changes between the two shapes. It goes after the flipper's script, to see the turn that the coming step makes.
class Rubber : public Component {
 public:
  explicit Rubber(GameObject& flipper)
      : script_(flipper.Get<Ctrl_PinballBarra>()),
        idle_(AddShape(flipper, kIdleBounce)),
        swinging_(AddShape(flipper, kSwingBounce)) {}

 private:
  void OnStep() override {
    // Positive on the way up alone: a flipper that falls, rests or is held at the top has the idle
    // bounce.
    const bool rising = script_->body->AngularVelocity() * script_->dir > 0;
    swinging_->SetActive(rising);
    idle_->SetActive(!rising);
  }

  Ref<Ctrl_PinballBarra> script_;
  Ref<GameObject> idle_, swinging_;
};

// In its scene colours: Rook's for player 1 and Fenn's for player 2.
void Paint(GameObject& flipper, Ctrl_GamePinball& game, int player, int side) {
  const CharacterColors& colors = player == 1 ? Palette::kRook : Palette::kFenn;
  auto materials = player == 1 ? std::tie(game.p1PalaInteriorMaterial, game.p1PalaExteriorMaterial)
                               : std::tie(game.p2PalaInteriorMaterial, game.p2PalaExteriorMaterial);
  // Writes through the tied references into the controller's colours.
  materials = std::pair(colors.pale, colors.dark);

  std::array renderers{std::tie(game.p1Pala1MeshRenderer1, game.p1Pala1MeshRenderer2),
                       std::tie(game.p1Pala2MeshRenderer1, game.p1Pala2MeshRenderer2),
                       std::tie(game.p2Pala1MeshRenderer1, game.p2Pala1MeshRenderer2),
                       std::tie(game.p2Pala2MeshRenderer1, game.p2Pala2MeshRenderer2)};
  const FlipperParts parts = DrawFlipper(flipper, colors.pale, colors.dark);
  // Left and right of player 1 take entries 0 and 1, those of player 2 entries 2 and 3.
  renderers[2 * (player - 1) + (side > 0)] = std::pair(&parts.inner, &parts.outer);
}

}  // namespace

FlipperParts DrawFlipper(GameObject& flipper, Color inner, Color outer) {
  constexpr Place kOnHub{.pivot = {0.5f, 0.8f}};
  Image& rubber = AddImage(flipper, Art("flipper-outer"), kOnHub, outer);
  Image& bat = AddImage(flipper, Art("flipper-inner"), kOnHub, inner);
  AddImage(flipper, Art("flipper-trim"), kOnHub);
  return {bat, rubber};
}

Ctrl_PinballBarra& AddFlipper(GameObject& end, Ctrl_GamePinball& game, int player, int side) {
  // At an end with rotation 0, the right flipper rests at -60, which becomes 300, and rises to
  // 260; the left goes from 60 to 100. At a half turn they go from 120 to 80 and from 240 to 280.
  // No swing passes 0, as the script requires.
  const auto worldAngle = [&](float angle) { return glm::mod(SideRotation(player) - side * angle, 360.f); };
  auto& flipper = end.AddChild("Flipper", {.at = kFlipperPivot * Vec2(side, 1)});
  flipper.SetRotation(worldAngle(kRestAngle));
  // Kinematic, so the ball cannot push it and it turns just as the script says.
  flipper.Add<Body>(BodyDef{.type = BodyType::Kinematic});
  Paint(flipper, game, player, side);

  auto& script = flipper.Add<Ctrl_PinballBarra>();
  script.anguloIni = worldAngle(kRestAngle);
  script.anguloMax = worldAngle(kRaisedAngle);
  // The right flipper's angle falls as it rises, hence the minus.
  script.dir = -side;
  script.ctrlGame = game;
  script.posArriba = player == 2;
  // The far end is turned round, so player 2's right flipper is on the left of the screen.
  script.posIzquierda = (side < 0) == (player == 1);
  script.objCentro = end;
  // Added last, because its constructor looks up the script on the flipper.
  flipper.Add<Rubber>(flipper);
  return script;
}

}  // namespace Pinball
