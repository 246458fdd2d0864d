/*
 * Builds the table's scenery: carpet, cabinet, a swaying planet and, at either end, an emblem,
 * goal stars and two rows of lamps. An end is a child turned by SideRotation, so its contents are
 * placed once, in player 1's coordinates. AddEmblem and AddArcade also fill the picture references
 * of Ctrl_GamePinball, which its OnCreate needs when player 1 is Fenn. From then on the stars and
 * lamps follow the controller through onGoal.
 */
#include "Engine/Animation/Animator.h"
#include "Engine/Animation/Motions.h"
#include "Engine/Graphics/Screen.h"
#include "_Game/Games/9_Pinball/Ctrl_GamePinball.h"
#include "_Game/Games/9_Pinball/Scene.h"
#include "_Game/Scripts/Games/Table.h"

namespace Pinball {
namespace {

constexpr float kChaseSeconds = 1.2f, kDim = 0.1f;

// Lamps that light one after another, and flash together for this player's goals.
void AddChase(GameObject& end, Ctrl_GamePinball& game, int player, const std::vector<Vec2>& places) {
  auto& row = end.AddChild("Lamps");
  auto& animator = row.Add<Animator>();
  auto& chase = animator.Add("chase", kChaseSeconds).Loop();
  auto& flash = animator.Add("flash", 1.4f).Then("chase");
  for (std::size_t i = 0; i < places.size(); ++i) {
    // The peaks are spread so that the fades fit in one loop. With seven places they fall at 0.1,
    // 0.2 and so on to 0.7 s, so the first fade starts at 0 and the last ends at 1.1 s, inside the
    // 1.2 s of the chase.
    const float lit = 0.1f + 0.7f * i / places.size();
    // Both lamps of a mirrored pair share the same peak, so the two sides run in step.
    for (const float side : {-1.f, 1.f}) {
      auto& socket = AddImage(row, Art("lamp-socket"), {.at = places[i] * Vec2{side, 1}}).Object();
      auto& bulb = AddImage(socket, Art("lamp")).Object();
      chase.Fade(bulb, {{lit - 0.1f, kDim}, {lit, 1}, {lit + 0.4f, kDim}});
      flash.Fade(bulb, Swing(1.f, kDim, 1.4f, 4));
    }
  }
  // The event names the side that let the goal in, so a different number means that this player
  // scored.
  game.onGoal.Add(animator, [&animator, player](int against) {
    if (against != player) animator.Play("flash");
  });
}

// One star on the playfield for each goal that this player needs.
void AddGoalStars(GameObject& end, Ctrl_GamePinball& game, int player) {
  std::vector<Ref<GameObject>> stars;
  for (int i = 0; i < game.puntosMax; ++i) {
    // Spreads the stars evenly about the middle of the arc. With five goals the angles are -52,
    // -26, 0, 26 and 52, and turning a star by the opposite angle points it outwards.
    const float angle = 26 * (i - (game.puntosMax - 1) / 2.f);
    const Place place{.at = Vec2{0, -370} + 178.f * Direction(90 - angle), .size = {62, 0}, .rotation = -angle};
    // This faint star stays as the empty place; the bright one over it is hidden until its goal.
    AddImage(end, "fx/star", place, Palette::kInk.WithAlpha(0.3f));
    stars.push_back(PopIn(AddImage(end, "fx/star", place).Object()));
    stars.back()->SetActive(false);
  }
  game.onGoal.Add(end, [&game, stars, player](int against) {
    // The goals let in by the rival are this player's score. AddPunto raises the count before the
    // event, so the first goal reads 1 and shows star 0.
    if (against != player) stars.at((against == 1 ? game.puntosP1 : game.puntosP2) - 1)->SetActive(true);
  });
}

// In its scene colours: Rook's for player 1 and Fenn's for player 2.
void AddEmblem(GameObject& end, Ctrl_GamePinball& game, int player) {
  // The ties hold references, so the assignments below write straight into the controller's
  // fields.
  auto [picture, gradient, sprite] =
      player == 1 ? std::tie(game.p1BackSpriteRenderer, game.p1BackGradientSpriteRenderer, game.rookBackSprite)
                  : std::tie(game.p2BackSpriteRenderer, game.p2BackGradientSpriteRenderer, game.fennBackSprite);
  gradient = AddImage(end, Art("goal-shade"), {.at = {0, -656}, .size = {510, 120}},
                      player == 1 ? kRookGradient : kFennGradient);
  Spin(AddImage(end, "fx/rays", {.at = {0, -370}, .size = {440, 440}}, kWhite.WithAlpha(0.3f)).Object(), 10);
  sprite = FaceOf(player == 1 ? Character::Rook : Character::Fenn);
  picture = AddImage(end, sprite, {.at = {0, -362}, .size = {190, 190}}, kWhite.WithAlpha(0.7f));
}

}  // namespace

void AddArcade(GameObject& canvas, Ctrl_GamePinball& game) {
  auto& carpet = AddImage(canvas, Art("carpet"), {.size = Screen::kLargestSize});
  carpet.textureRect.max = carpet.sprite.Repeats(Screen::kLargestSize);
  game.bgSpriteRenderer = AddImage(canvas, Art("cabinet"));
  // An empty marker: the controller moves the cabinet to its position after flipping the picture.
  game.bgReverseRefenrence = canvas.AddChild("TurnedCabinet");
  Sway(Pulse(AddImage(canvas, Art("planet"), {.at = {-472, 0}}).Object(), Vec2(0.05f), 1.7f), 12, 4);

  for (const int player : kPlayers) {
    auto& end = canvas.AddChild("Lights", {.rotation = SideRotation(player)});
    AddEmblem(end, game, player);
    AddGoalStars(end, game, player);
    AddChase(end, game, player,
             {{300, -430}, {352, -390}, {402, -345}, {420, -280}, {398, -215}, {366, -155}, {346, -92}});
    AddChase(end, game, player, {{40, -868}, {120, -868}, {200, -868}, {280, -868}, {360, -868}, {440, -868}});
  }
}

}  // namespace Pinball
