/*
 * Builds what the players touch and read in the jetpack race: the score plates, the thrust buttons
 * and the time bar with its clock. Labels, images and animators are handed to the controller's
 * fields, through which it later updates them. In the other direction, the buttons call the
 * controller, and the clock's animator watches its state to choose between calm and hurry.
 */
#include "Engine/Animation/Motions.h"
#include "_Game/Games/4_Submarino/Ctrl_GameJetpack.h"
#include "_Game/Games/4_Submarino/FollowBar.h"
#include "_Game/Games/4_Submarino/Scene.h"
#include "_Game/Scripts/Games/Table.h"

namespace Submarino {
namespace {

constexpr float kConsoleY = -372;  // from the middle of the lane
constexpr Vec2 kTimeBarSize{740, 36};

void AddScore(GameObject& lane, Ctrl_GameJetpack& game, int player, const Place& place) {
  const ScorePlate score = AddScorePlate(lane, player, place);
  // Side 1 gets Rook's colour whoever plays there. The controller's OnCreate changes the two
  // colours over when player 1 is Fenn.
  score.label.style = Plain(88, player == 1 ? kRookScoreColor : kFennScoreColor);
  score.plate.color = kWhite;
  // The tie holds references, so the assignments below write into the controller's own fields for
  // this player.
  auto [points, text, animator, face] =
      player == 1 ? std::tie(game.txtPuntosP1, game.p1Text, game.txtPuntosAnimator, game.p1FaceImage)
                  : std::tie(game.txtPuntosP2, game.p2Text, game.txtPuntosAnimator2, game.p2FaceImage);
  // Two fields share one label: ChangeScore writes through the first, and OnCreate sets the
  // opening text and colour through the second.
  points = text = score.label;
  animator = score.animator;
  face = score.animator.Object().Find(FaceOf(Manager().CharacterOf(player)).Name())->Get<Image>();
  game.rookFaceSpiter = FaceOf(Character::Rook);
  game.fennFaceSpite = FaceOf(Character::Fenn);
}

// The bar turns red and the clock rings for as long as the ticking is heard.
void AnimateHurry(GameObject& clock, Ctrl_GameJetpack& game) {
  auto& animator = clock.Add<Animator>();
  animator.Add("calm", 2).Loop().Turn(clock, Swing(-6.f, 6.f, 2));
  animator.Add("hurry", 1)
      .Loop()
      .Turn(clock, Swing(-12.f, 12.f, 1, 6))
      .Scale(clock, {{0, 1.4f}, {0.6f, 1.05f, Ease::Out}})
      .At(0, [&game] { game.imgTiempo->color = Palette::kRed; });
  // RunClock raises the flag once and leaves it up, so it is the decision that calms the clock. In
  // a tie it hurries on.
  const auto hurried = [&game](const Animator&) { return game.timerAudioLaunched && !game.Decided(); };
  animator.AddTransition({.to = "hurry", .when = hurried});
  animator.AddTransition({.to = "calm", .when = std::not_fn(hurried)});
}

}  // namespace

void AddConsole(GameObject& lane, Ctrl_GameJetpack& game, int player) {
  constexpr Vec2 kScoreSize{310, 124};
  if (player == 2 && Manager().IsSolo()) {  // nobody sits there, so its score faces player 1
    return AddScore(lane, game, player, {.at = {0, kConsoleY - 30}, .size = kScoreSize, .rotation = 180});
  }
  AddScore(lane, game, player, {.at = {-325, kConsoleY}, .size = kScoreSize});
  auto& thrust = AddButton(lane, "Thrust", {.at = {190, kConsoleY}, .size = {620, 164}},
                           {.color = SideColors(player).main, .icon = Art("rise"), .radius = 72});
  // Both events are needed, since the thrust stays on until a release turns it off. These calls
  // count as a person's, which SetThrust ignores for player 2 while the computer flies.
  thrust.onPress.Add(game, [&game, player] { game.ClickImpulsoBot(player); });
  thrust.onRelease.Add(game, [&game, player] { game.SoltarImpulsoBot(player); });
}

void AddPier(GameObject& canvas, Ctrl_GameJetpack& game) {
  auto& pier = AddImage(canvas, Art("pier")).Object();
  // The frame is 28 larger than the bar both ways, which leaves an edge of 14 all round.
  const Place frame{.at = {-70, 0}, .size = kTimeBarSize + 28.f};
  auto& track = AddPlate(pier, frame, Palette::kCream, frame.size.y / 2).Object();
  game.imgTiempo = AddRounded(track, {.size = kTimeBarSize}, Palette::kGrass, kTimeBarSize.y / 2);

  auto& clock = AddImage(track, Art("clock")).Object();
  // FollowBar takes the bar's half width, 370, as its limits, so the clock must share the bar's
  // parent and middle. With half the time left it stands at x 0. The bar has to be in imgTiempo
  // before this line.
  clock.Add<FollowBar>().barImage = game.imgTiempo;
  AnimateHurry(clock, game);
}

}  // namespace Submarino
