/*
 * Builds the backdrop and the launch point, from the back to the front: sky, midline, each
 * player's margins, the passing comet and satellite, and last the whirl. Nearly all of it is
 * decoration that runs by itself. The whirl alone answers the game, through onLaunch. The launch
 * point is returned because the controller holds the rocks in it and the ships use it as the
 * centre of the field.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Motions.h"
#include "_Game/Games/8_Asteroides/Ctrl_GameNaves.h"
#include "_Game/Games/8_Asteroides/Layout.h"
#include "_Game/Games/8_Asteroides/Scene.h"
#include "_Game/Scripts/Games/Table.h"
#include "_Game/Scripts/Tools/Effects.h"

namespace Asteroides {
namespace {

// Gives back the object and not the image, so that the motions can be wrapped around the call.
GameObject& AddProp(GameObject& parent, const std::string& name, const Place& place = {}) {
  return AddImage(parent, Art(name), place).Object();
}

// What each player sees beside their ship, the right way up for them.
void AddMargins(GameObject& canvas, int player) {
  auto& side = canvas.AddChild("Margins", {.rotation = SideRotation(player)});
  const bool first = player == 1;
  // The two planets change places between the players, so that the halves do not look alike.
  Sway(Pulse(AddProp(side, first ? "planet-ringed" : "planet-striped", {.at = {-470, -330}}), Vec2(0.03f), 3.1f), 6, 5);
  Sway(AddProp(side, "moon", {.at = {500, -1010}}), 10, 7);
  // Tall screens show more of the sky behind each ship.
  Sway(AddProp(side, first ? "planet-striped" : "planet-ringed", {.at = {-520, -1130}, .scale = Vec2(0.6f)}), 8, 6);
  Spin(Bob(AddProp(side, "rock-2", {.at = {240, -1180}, .scale = Vec2(0.7f)}), {0, 16}, 3.3f), 25);
  Spin(Bob(AddProp(side, "rock-1", {.at = {-250, -1030}, .scale = Vec2(0.5f)}), {0, 12}, 2.7f), -35);
  for (const Vec2 at : {Vec2{-250, -250},
                        {330, -420},
                        {-420, -880},
                        {110, -1100},
                        {-610, -600},
                        {640, -160},
                        {-80, -1230},
                        {620, -1200}}) {
    Twinkle(AddImage(side, "fx/sparkle", {.at = at, .size = {44, 0}}, Palette::kCream).Object(), 0.2f, 1.6f);
  }
}

// Crosses the whole sky now and then.
void AddComet(GameObject& canvas) {
  // The drift moves an outer object, and the picture inside has its own tilt and pulse. The path
  // falls 900 over 2400 across, about 20.6 degrees, which the comet's tilt of -20 nearly follows.
  auto& flight = Drift(canvas.AddChild("Flight"), {-1200, 700}, {1200, -200}, 17);
  auto& comet = AddProp(flight, "comet", {.rotation = -20});
  Pulse(comet, {0.06f, -0.04f}, 0.4f);
  // The satellite bobs inside its moving parent, so the bobbing does not disturb the drift.
  auto& orbit = Drift(canvas.AddChild("Orbit"), {900, -320}, {-900, 380}, 29);
  Spin(Bob(AddProp(orbit, "satellite"), {0, 30}, 3), 14);
}

// Rocks come out of a whirl in the middle, which flares at each launch.
GameObject& AddLaunchPoint(GameObject& canvas, Ctrl_GameNaves& game) {
  auto& point = canvas.AddChild("LaunchPoint");
  // The whirl is a child of its own because a launch scales it. Scaling the point instead would
  // also scale the rocks that it holds.
  auto& whirl = point.AddChild("Whirl");
  Pulse(AddImage(whirl, "fx/glow", {.size = Vec2(420)}, Palette::kViolet.WithAlpha(0.8f)).Object(), Vec2(0.1f), 1.3f);
  Spin(AddProp(whirl, "portal"), -70);
  Spin(AddProp(whirl, "portal-core", {.size = Vec2(110)}), 150);
  auto& flare = AddEffect(point, {Effects::Ring(Palette::kViolet, 360), Effects::Sparkles(Palette::kGold, 6)});
  auto& animator = whirl.Add<Animator>();
  animator.Add("rest", 0);
  // Swells to 1.22 at 0.08 and is back at 1 by 0.35, so it ends at the size it rests at.
  animator.Add("launch", 0.35f).Then("rest").Scale(whirl, {{0, 1}, {0.08f, 1.22f, Ease::Out}, {0.35f, 1, Ease::Back}});
  game.onLaunch.Add(animator, [&animator, &flare] {
    // One launch sends two rocks but raises the event for the pair, so the whirl flares once.
    animator.Play("launch");
    flare.Restart();
  });
  return point;
}

}  // namespace

GameObject& AddSpace(GameObject& canvas, Ctrl_GameNaves& game) {
  AddProp(canvas, "space");
  Twinkle(AddProp(canvas, "midline"), 0.55f, 2.2f);
  for (const int player : kPlayers) AddMargins(canvas, player);
  AddComet(canvas);
  return AddLaunchPoint(canvas, game);
}

}  // namespace Asteroides
