/*
 * Builds one player's controls: a stick in one lower corner, a score with a progress bar in the
 * other, and an arrow that circles the middle. AddControls makes the half, and its helpers fill it
 * and hand the parts to the game controller. Sticks, score labels and radars go into lists without
 * a player number, so the order of the AddControls calls decides their order there. After that the
 * score and the radar follow the controller's events.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Motions.h"
#include "Engine/Physics/Collider.h"
#include "_Game/Games/5_Pillapilla/Ctrl_GameTag.h"
#include "_Game/Games/5_Pillapilla/Scene.h"
#include "_Game/Games/5_Pillapilla/SideLook.h"
#include "_Game/Scripts/Games/Table.h"

namespace Pillapilla {
namespace {

// From the corners at the player's edge of the screen, where they hide least of the park.
constexpr Vec2 kStickAt{-170, 315}, kScoreAt{190, 270};
constexpr float kStickReach = 280, kKnobTravel = 85, kStickScale = 0.88f;
// The runner's feet are in the middle of the half. The arrow circles its body.
constexpr Vec2 kRadarCentre{0, 60};
constexpr float kRadarOrbit = 190;

const SideLook& SceneLook(int player) { return player == 1 ? kRookLook : kFennLook; }

void AddStick(GameObject& half, Ctrl_GameTag& game, int player) {
  auto& object = half.AddChild("Stick", {.at = kStickAt, .anchor = Anchors::kBottomRight, .scale = Vec2(kStickScale)});
  object.Add<CircleCollider>(kStickReach, ColliderDef{.trigger = true});
  auto& base = AddImage(object, Art("stick-base"), {}, SceneLook(player).stickBase);
  AddImage(object, Art("stick-arrows"));
  auto& stick = object.Add<Ctrl_JoyStick>();
  stick.imgPalo = AddImage(object, Art("stick-knob"), {}, SceneLook(player).stickKnob);
  stick.movMax = kKnobTravel;

  // Handed over only when its knob and travel are set.
  game.lJoysticks.push_back(stick);
  (player == 1 ? game.p1JoystickImage1 : game.p2JoystickImage1) = base;
  (player == 1 ? game.p1JoystickImage2 : game.p2JoystickImage2) = stick.imgPalo;
}

// For those who cannot read the number: a bar that fills up to the trophy.
Image& AddProgress(GameObject& half) {
  const Place place{.at = kScoreAt + Vec2{-10, -72}, .size = {260, 44}, .anchor = Anchors::kBottomLeft};
  auto& bar = *AddPlate(half, place, Palette::kCream, 22).Object().Parent();
  Image& fill = AddRounded(bar, {.size = Vec2(-2 * kOutlineWidth), .anchor = Anchors::kFill}, Palette::kGold, 13);
  // Starts empty, and changes only when this player scores.
  fill.fillAmount = 0;
  Sway(AddImage(bar, "ui/trophy", {.at = {20, 8}, .size = {0, 76}, .anchor = Anchors::kRight}).Object(), 5, 2);
  return fill;
}

void AddScore(GameObject& half, Ctrl_GameTag& game, int player) {
  const ScorePlate score = AddScorePlate(half, player, {.at = kScoreAt, .anchor = Anchors::kBottomLeft});
  score.plate.color = SceneLook(player).score;
  score.label.style.color = kWhite;
  Image& progress = AddProgress(half);

  game.lTxtPuntos.push_back(score.label);
  (player == 1 ? game.p1ScoreImage : game.p2ScoreImage) = score.plate;
  // Both halves hear of each point, so each handler drops the other player's. `score` is captured
  // by copy because it is a local, while the progress image and the game are captured by reference
  // and have to outlive the handler.
  game.onPoint.Add(progress, [&game, &progress, score, player](int scorer) {
    if (scorer != player) return;
    score.animator.SetTrigger("point");
    // Worked out from the total, not added to, so the bar cannot drift from the score. The cast
    // keeps the fraction: 5 points of 20 fill a quarter.
    progress.fillAmount = static_cast<float>(game.lPuntos[player - 1]) / game.puntosGanar;
  });
}

void AddRadar(GameObject& half, Ctrl_GameTag& game, int player) {
  auto& radar = half.AddChild("Radar", {.at = kRadarCentre});
  // The arrow stands 190 above the radar's own centre, so turning the radar carries it round the
  // runner, while the bobbing stays on the arrow itself.
  auto& arrow = AddImage(radar, Art("radar"), {.at = {0, kRadarOrbit}});
  PopIn(Bob(arrow.Object(), {0, 10}, 0.6f));

  game.lRadares.push_back(radar);
  (player == 1 ? game.p1RadarImage : game.p2RadarImage) = arrow;
  // Hidden whoever wins, so the argument is ignored.
  game.onMatchEnded.Add(radar, [&radar](int) { radar.SetActive(false); });
}

}  // namespace

void AddControls(GameObject& canvas, Ctrl_GameTag& game, int player) {
  auto& half = AddPlayerHalf(canvas, player);
  AddStick(half, game, player);
  AddScore(half, game, player);
  AddRadar(half, game, player);
}

}  // namespace Pillapilla
