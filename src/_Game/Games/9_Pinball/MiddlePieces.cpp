/*
 * Builds the two pieces that take turns on the centre line. AddPiece gives both a kinematic body,
 * an animator and the sliding script; AddBumper and AddCannon add the collider, the picture and
 * the animation that the script triggers by name. The controller's ball must be in place first,
 * since the script is given its body. Afterwards the controller switches the pieces at every
 * serve.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Motions.h"
#include "Engine/Physics/Collider.h"
#include "_Game/Games/9_Pinball/Ctrl_GamePinball.h"
#include "_Game/Games/9_Pinball/Ctrl_PinballBola.h"
#include "_Game/Games/9_Pinball/Ctrl_PinballBumper.h"
#include "_Game/Games/9_Pinball/Layout.h"
#include "_Game/Games/9_Pinball/Scene.h"
#include "_Game/Scripts/Tools/Effects.h"
#include "_Game/Scripts/Tools/Palette.h"

namespace Pinball {
namespace {

constexpr float kBumperRadius = 74, kCatchRadius = 50;
constexpr float kFuseSeconds = 0.8f;  // from the catch to the shot

Ctrl_PinballBumper& AddPiece(GameObject& table, Ctrl_GamePinball& game, std::string name) {
  auto& piece = table.AddChild(std::move(name));
  piece.Add<Body>(BodyDef{.type = BodyType::Kinematic});
  piece.Add<Animator>().Add("rest", 0);
  // The script's OnCreate fetches the body and the animator, so both are added before it.
  auto& script = piece.Add<Ctrl_PinballBumper>();
  script.posXMax = kMiddleTravel;
  script.ctrlGame = game;
  script.bodyBola = game.bola->Object().Get<Body>();
  return script;
}

// Only the picture is animated: a pose on the piece itself would change its collider.
GameObject& AddPicture(GameObject& piece, const std::string& name) {
  return AddImage(PopIn(piece.AddChild("Look")), Art(name)).Object();
}

GameObject& AddBumper(GameObject& table, Ctrl_GamePinball& game) {
  auto& bumper = AddPiece(table, game, "Bumper").Object();
  // A solid collider, so that the ball bounces off and reaches the script's OnCollision.
  bumper.Add<CircleCollider>(kBumperRadius, ColliderDef{.bounciness = 1});
  auto& flash = AddParticles(bumper, Effects::Ring(Palette::kGold, 380));
  auto& cap = AddPicture(bumper, "bumper");
  Spin(AddImage(cap, "fx/star", {.size = {84, 0}}).Object(), 50);
  // The name must match the trigger that the script sets on a hit.
  bumper.Get<Animator>()
      ->Add("toque", 0.35f)
      .Blend(0)
      .Then("rest")
      .Scale(cap, {{0, 1}, {0.06f, 1.3f, Ease::Out}, {0.35f, 1, Ease::Back}})
      .At(0, [&flash] { flash.Play(); });
  return bumper;
}

// It has a barrel on every side, because the shot may go any way.
GameObject& AddCannon(GameObject& table, Ctrl_GamePinball& game) {
  auto& script = AddPiece(table, game, "Cannon");
  script.esCanon = true;
  auto& cannon = script.Object();
  // A trigger lets the ball into the hub instead of bouncing it, and OnTriggerEnter then catches
  // it.
  cannon.Add<CircleCollider>(kCatchRadius, ColliderDef{.trigger = true});
  auto& turret = AddPicture(cannon, "cannon");
  ParticlesDef puffs = Effects::Puffs(kWhite, 10);
  puffs.speed = {450, 700};
  auto& smoke = AddParticles(cannon, puffs);
  // The turret shrinks and makes a full turn for 0.8 s, then fires and swells until 1.1 s. Its
  // angle drops from 360 to 0 just after the shot, which looks the same. If the animation is cut
  // before 0.8 s no shot comes, and the script's OnDisable lets the ball go.
  cannon.Get<Animator>()
      ->Add("disparar", kFuseSeconds + 0.3f)
      .Blend(0)
      .Then("rest")
      .Scale(turret,
             {{0, 1.15f}, {kFuseSeconds, 0.8f}, {kFuseSeconds + 0.05f, 1.35f}, {kFuseSeconds + 0.3f, 1, Ease::Back}})
      .Turn(turret, {{0, 0}, {kFuseSeconds, 360, Ease::In}, {kFuseSeconds + 0.01f, 0, Ease::Step}})
      .At(kFuseSeconds, [&script, &smoke] {
        script.DispararBola();
        smoke.Play();
      });
  // Hidden at first, as the opening serve uses the bumper.
  cannon.SetActive(false);
  return cannon;
}

}  // namespace

void AddMiddlePieces(GameObject& table, Ctrl_GamePinball& game) {
  game.goBumper = AddBumper(table, game);
  game.goCanon = AddCannon(table, game);
}

}  // namespace Pinball
