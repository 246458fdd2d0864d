// The publisher's splash: its kite swoops in over its name.
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Motions.h"
#include "Engine/UI/Canvas.h"
#include "Orvane/SplashKavelo/SplashController.h"
#include "_Game/Scripts/GameManager/ClipBank.h"
#include "_Game/Scripts/Menus/MenuParts.h"
#include "_Game/Scripts/Menus/Screens.h"
#include "_Game/Scripts/Tools/Effects.h"

namespace {

// The kite lands after 0.55 seconds, and the fade fills the last 0.2, from 1.3 to 1.5.
constexpr float kSplashSeconds = 1.5f, kLanding = 0.55f, kFarewell = 0.2f;

void AddClouds(GameObject& sky) {
  for (const Place& place : {Place{.at = {-360, 560}}, Place{.at = {380, 300}, .scale = {0.8f, 0.8f}},
                             Place{.at = {-400, -60}, .scale = {0.8f, 0.8f}}, Place{.at = {300, -620}}}) {
    Bob(AddImage(sky, "menu/cloud", place, kWhite.WithAlpha(0.8f)).Object(), {40, 0}, 5);
  }
}

}  // namespace

void BuildSplashScene(GameObject& root) {
  // The same length as the "fly" motion, so the scene is due to change just as the fade ends.
  root.AddChild("Splash").Add<Orvane::SplashKavelo::SplashController>().secondsDelayToChangeScene = kSplashSeconds;

  GameObject& canvas = AddCanvas(root, &AddCamera(root, {.background = kSplashColor}));
  GameObject& sky = canvas.AddChild("Sky");
  AddClouds(sky);
  // Added before the kite, so the sparkles lie behind it.
  GameObject& sparkles = AddEffect(sky, {Effects::Sparkles(Palette::kGold, 18)}, {.at = {0, 330}, .scale = {2, 2}});
  GameObject& kite = AddImage(sky, "splash/kite", {.at = {0, 330}, .pivot = {0.5f, 0.7f}}).Object();
  PopIn(AddLabel(sky, "Kavelo", {.at = {0, -260}, .size = {900, 240}}, Outlined(180)).Object(), 0.25f);

  // The clouds, kite and name all hang from the sky, so one fade takes them all. The kite's keys
  // are offsets from its place at {0, 330}: it starts at {-700, -170}, reaches its place on
  // landing and then rises by 24. The sparkles restart at 0.275 seconds, halfway through the
  // flight.
  sky.Add<Animator>()
      .Add("fly", kSplashSeconds)
      .Move(kite, {{0, {-700, -500}}, {kLanding, {}, Ease::Back}, {kSplashSeconds, {0, 24}}})
      .Turn(kite, {{0, -50}, {kLanding, 9}, {1, -5}, {kSplashSeconds, 3}})
      .Fade(sky, {{kSplashSeconds - kFarewell, 1}, {kSplashSeconds, 0}})
      .At(0, [] { PlayClip(AudioClip{"ui/splash"}); })
      .At(kLanding / 2, [&sparkles] { sparkles.Restart(); });
}
