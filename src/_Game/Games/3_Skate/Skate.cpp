/*
 * Builds a short looping lesson: a running pony, one hurdle that crosses the picture, and two
 * hands on the buttons. A single Animator loop drives hurdle, hands, presses and jump, so they
 * stay in step from one round to the next. Info() hands it over together with the scene's builder.
 */
#include "_Game/Games/3_Skate/Skate.h"

#include "_Game/Games/3_Skate/Pony.h"
#include "_Game/Games/3_Skate/Scene.h"
#include "_Game/Scripts/Tools/PointingHand.h"

namespace Skate {
namespace {

// One hand drums on the run button, and the other presses jump as the hurdle comes near.
void BuildTutorial(GameObject& picture) {
  // The hurdle covers 610 units in the 1.4 seconds between kHurdleComes and kHurdleGone, so it
  // meets the pony at x -150 after 455 of them, at about 2.54. kJump lies 0.4 seconds before that;
  // change these times together.
  constexpr float kLength = 3.6f, kJump = 2.15f, kHurdleComes = 1.5f, kHurdleGone = 2.9f, kGround = -88;
  AddImage(picture, Art("tutorial"));
  auto& hurdle = picture.AddChild("Hurdle", {.at = {0, kGround}, .scale = Vec2(0.55f)});
  AddHurdle(hurdle);
  auto& pony = AddPony(picture, Character::Rook, {.at = {-150, kGround}, .scale = Vec2(0.48f)});
  AddRider(pony, Character::Rook);
  pony.gait->speed = 2.8f;
  pony.gait->SetBool("isRunning", true);

  auto& jump = AddJumpButton(picture, {.at = {-170, -215}, .size = {290, 130}});
  auto& run = AddRunButton(picture, {.at = {170, -215}, .size = {290, 130}}, Palette::kRook.main);
  jump.SetEnabled(false);
  run.SetEnabled(false);

  auto& loop = picture.Add<Animator>().Add("loop", kLength).Loop();
  loop.Move(hurdle, {{kHurdleComes, {305, 0}}, {kHurdleGone, {-305, 0}, Ease::Linear}})
      .Fade(hurdle, {{kHurdleComes, 0}, {kHurdleComes + 0.1f, 1}, {kHurdleGone - 0.1f, 1}, {kHurdleGone, 0}})
      .At(kJump, [&pony] { pony.stunts->SetTrigger("jump"); });
  auto& jumpHand = AddPointingHand(picture, {-95, -185});
  loop.Fade(jumpHand, {{kJump - 0.5f, 0}, {kJump - 0.3f, 1}, {kJump + 0.6f, 1}, {kJump + 0.8f, 0}});
  AnimatePresses(loop, jumpHand, {{kJump, 0.3f}}, jump.face.Get());
  std::vector<Press> taps;
  // The taps pause between 1.65 and 3.1, so this hand rests while the other one presses jump.
  for (const float time : {0.15f, 0.45f, 0.75f, 1.05f, 1.35f, 1.65f, 3.1f, 3.4f}) taps.push_back({time, 0.06f});
  AnimatePresses(loop, AddPointingHand(picture, {225, -185}), taps, run.face.Get());
}

}  // namespace

GameInfo Info() { return GameInfoOf(Juego::Skate, BuildScene, BuildTutorial); }

}  // namespace Skate
